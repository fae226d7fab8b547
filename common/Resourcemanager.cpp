#include "Resourcemanager.hpp"

#include "AudioOutput.hpp"
#include "RegularFile.hpp"
#include "StopSignal.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/System/Err.hpp>

#include <algorithm>
#include <iostream>
#include <vector>

namespace kit {

Resourcemanager::Resourcemanager(std::string baseDirectory) : m_baseDirectory(std::move(baseDirectory)) {
    // Static texts build the cache before main, and the sound check below may take a while: a
    // logout or Ctrl+C meanwhile must find the game ready to end as by its close box, not
    // end it by the signal's default.
    StopSignal::install();
    // The cache comes before any sound of the program, which makes it the place to choose
    // where the sounds go.
    ensureAudioOutput();
}

Resourcemanager::~Resourcemanager() = default;

template <typename T> T& Resourcemanager::get(const std::string& path) {
    std::unique_lock<std::mutex> lock(m_mutex);
    auto& resources = shelf<T>();
    auto found = resources.find(path);
    if (found != resources.end()) {
        const T& resource = found->second;
        m_loaded.wait(lock, [&] { return m_loading.count(&resource) == 0; });
        return found->second;
    }

    // The new element stays where it is while others are added, and nobody else touches it
    // before it is loaded: who asks for it meanwhile waits above.
    T& resource = resources[path];
    m_loading.insert(&resource);
    lock.unlock();
    const std::string fullPath = m_baseDirectory + path;
    // SFML's loaders print their own complaint about what they could not decode; ours says
    // plainly which file it was, where we looked for it and what was wrong with it.
    std::string why;
    if (!load(resource, path, fullPath, why)) {
        resource = T();
        std::cerr << "Resourcemanager: cannot load \"" << fullPath << "\" (" << why
                  << "); using an empty one instead" << std::endl;
    }
    lock.lock();
    m_loading.erase(&resource);
    lock.unlock();
    m_loaded.notify_all();
    return resource;
}

bool Resourcemanager::load(sf::Font& font, const std::string& path, const std::string& fullPath,
                           std::string& why) {
    RegularFile::Contents file = RegularFile::read(fullPath, LargestFont);
    if (!file.read) {
        why = file.problem;
        return false;
    }
    std::string* bytes = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        bytes = &(m_fontFiles[path] = std::move(file.bytes));
    }
    if (!font.loadFromMemory(bytes->data(), bytes->size())) {
        why = "not a font";
        return false;
    }
    return true;
}

bool Resourcemanager::load(sf::Texture& texture, const std::string&, const std::string& fullPath,
                           std::string& why) {
    const RegularFile::Contents file = RegularFile::read(fullPath, LargestPicture);
    if (!file.read) {
        why = file.problem;
        return false;
    }
    if (!texture.loadFromMemory(file.bytes.data(), file.bytes.size())) {
        why = "not a picture";
        return false;
    }
    return true;
}

bool Resourcemanager::load(sf::SoundBuffer& sound, const std::string&, const std::string& fullPath,
                           std::string& why) {
    const RegularFile::Contents file = RegularFile::read(fullPath, LargestSound);
    if (!file.read) {
        why = file.problem;
        return false;
    }
    sf::InputSoundFile decoder;
    if (!decoder.openFromMemory(file.bytes.data(), file.bytes.size()) || decoder.getChannelCount() == 0 ||
        decoder.getSampleRate() == 0) {
        why = "not a sound";
        return false;
    }
    const sf::Uint64 perSecond = sf::Uint64(decoder.getChannelCount()) * decoder.getSampleRate();
    const sf::Uint64 count = decoder.getSampleCount();
    if (count / perSecond > LongestSoundSeconds) {
        why = "longer than " + std::to_string(LongestSoundSeconds / 60) + " minutes";
        return false;
    }
    // A second at a time, so that a stop signal ends a long decoding within a moment: the
    // program is ending and would only wait for a song nobody hears.
    std::vector<sf::Int16> samples(static_cast<std::size_t>(count));
    sf::Uint64 decoded = 0;
    while (decoded < count) {
        if (StopSignal::received()) {
            why = "the program is ending";
            return false;
        }
        const sf::Uint64 read = decoder.read(samples.data() + decoded, std::min(perSecond, count - decoded));
        if (read == 0)
            break;
        decoded += read;
    }
    if (count == 0 || decoded < count) {
        why = count == 0 ? "no sound in it" : "it ends before its sound does";
        return false;
    }
    if (!sound.loadFromSamples(samples.data(), count, decoder.getChannelCount(), decoder.getSampleRate())) {
        why = "not a sound";
        return false;
    }
    return true;
}

template sf::Font& Resourcemanager::get<sf::Font>(const std::string&);
template sf::Texture& Resourcemanager::get<sf::Texture>(const std::string&);
template sf::SoundBuffer& Resourcemanager::get<sf::SoundBuffer>(const std::string&);

} // namespace kit
