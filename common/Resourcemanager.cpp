#include "Resourcemanager.hpp"

#include "AudioOutput.hpp"

#include <SFML/System/Err.hpp>

#include <iostream>

Resourcemanager::Resourcemanager(std::string baseDirectory) : m_baseDirectory(std::move(baseDirectory)) {
    // The cache comes before any sound of the program, which makes it the place to choose
    // where the sounds go.
    ensureAudioOutput();
}

Resourcemanager::~Resourcemanager() = default;

template <typename T> T& Resourcemanager::get(const std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto& resources = shelf<T>();
    auto found = resources.find(path);
    if (found != resources.end())
        return found->second;

    T& resource = resources[path];
    const std::string fullPath = m_baseDirectory + path;
    // SFML's loaders print their own complaint; ours says plainly which file was missing and
    // where we looked for it.
    if (!resource.loadFromFile(fullPath)) {
        resource = T();
        std::cerr << "Resourcemanager: cannot load \"" << fullPath << "\"; using an empty one instead"
                  << std::endl;
    }
    return resource;
}

template sf::Font& Resourcemanager::get<sf::Font>(const std::string&);
template sf::Texture& Resourcemanager::get<sf::Texture>(const std::string&);
template sf::SoundBuffer& Resourcemanager::get<sf::SoundBuffer>(const std::string&);
