#include "ChannelBank.hpp"

#include "Resourcemanager.hpp"

using namespace kit;

namespace prallduell {

std::function<void(const std::string&)> soundHeard;

ChannelBank::ChannelBank() {
    // The cache must outlive the channels, which hold its buffers: it is built first, so it
    // is destroyed after them.
    resources();
}

unsigned ChannelBank::assign() {
    const unsigned channel = m_next;
    m_next = (m_next + 1) % Channels;
    return channel;
}

void ChannelBank::play(unsigned channel, const std::string& path) {
    std::unique_ptr<sf::Sound>& sound = m_channels[channel % Channels];
    if (!sound)
        sound = std::make_unique<sf::Sound>();
    playSound(*sound, path);
}

ChannelBank& ballChannels() {
    static ChannelBank bank;
    return bank;
}

void playSound(sf::Sound& sound, const std::string& path) {
    const sf::SoundBuffer& buffer = resources().get<sf::SoundBuffer>(path);
    if (sound.getBuffer() != &buffer)
        sound.setBuffer(buffer);
    sound.play();
    if (soundHeard)
        soundHeard(path);
}

} // namespace prallduell
