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
    // SFML's loaders print their own complaint; ours says plainly which file was missing and
    // where we looked for it.
    if (!resource.loadFromFile(fullPath)) {
        resource = T();
        std::cerr << "Resourcemanager: cannot load \"" << fullPath << "\"; using an empty one instead"
                  << std::endl;
    }
    lock.lock();
    m_loading.erase(&resource);
    lock.unlock();
    m_loaded.notify_all();
    return resource;
}

template sf::Font& Resourcemanager::get<sf::Font>(const std::string&);
template sf::Texture& Resourcemanager::get<sf::Texture>(const std::string&);
template sf::SoundBuffer& Resourcemanager::get<sf::SoundBuffer>(const std::string&);
