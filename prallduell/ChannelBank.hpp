#pragma once

#include <SFML/Audio/Sound.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace prallduell {

// The bounce sounds of all balls. A sound object per ball would hold one of the audio
// library's sources for each, and the library has only a few hundred while a long multi-ball
// match makes balls without end: past that every sound fails and prints an error. So the
// balls share a fixed bank of channels, handed out in turn; the first balls each have one to
// themselves, and a later sound on a shared channel cuts off the earlier one, as a ball's own
// next sound does anyway.
class ChannelBank {
public:
    static constexpr unsigned Channels = 32; // far below the library's limit, with room for the rest

    ChannelBank();
    ChannelBank(const ChannelBank&) = delete;
    ChannelBank& operator=(const ChannelBank&) = delete;

    // The channel for the next ball.
    unsigned assign();
    // Plays the sound at path (in the data folder) on a channel.
    void play(unsigned channel, const std::string& path);

private:
    // Made on first use, so that balls that never sound take no source.
    std::array<std::unique_ptr<sf::Sound>, Channels> m_channels;
    unsigned m_next = 0;
};

// The bank of the program's balls.
ChannelBank& ballChannels();

// Plays the sound at path on the given sound, taking its buffer from the cache. Every sound of
// the duel goes through here.
void playSound(sf::Sound& sound, const std::string& path);

// Tests listen here: called with the path of every sound the duel plays.
extern std::function<void(const std::string&)> soundHeard;

} // namespace prallduell
