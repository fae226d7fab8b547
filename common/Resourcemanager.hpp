#pragma once

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>

// The one cache of fonts, textures and sound buffers of a program.
//
// Every sprite, text and sound keeps a reference into the cache for the whole run, so a
// resource never moves once it has been handed out, and one path always yields the same
// object. A file that cannot be loaded yields an empty object of its type (an invisible
// sprite, a silent sound) and is reported once on standard error with the full path that
// was tried: a player who started a game from the wrong folder can see why the window is
// empty. The cache may be asked from several threads at once; a file is loaded without holding
// up those who ask for other files (a long song decoding on one thread does not keep another
// from a small picture), while those who ask for the same file wait for it. Build it before the first sound
// object of the program: it makes sure the sounds have an output (see AudioOutput.hpp).
class Resourcemanager {
public:
    // baseDirectory ends with a slash, e.g. "../../Daten/Kartenwirt/".
    explicit Resourcemanager(std::string baseDirectory);
    ~Resourcemanager();

    Resourcemanager(const Resourcemanager&) = delete;
    Resourcemanager& operator=(const Resourcemanager&) = delete;

    // T is sf::Font, sf::Texture or sf::SoundBuffer; path is relative to the base directory.
    template <typename T> T& get(const std::string& path);
    template <typename T> T& get(const char* path) { return get<T>(std::string(path)); }

    const std::string& baseDirectory() const { return m_baseDirectory; }

private:
    template <typename T> std::map<std::string, T>& shelf();

    std::string m_baseDirectory;
    std::mutex m_mutex;                // guards the shelves and the loading list, not the loads
    std::condition_variable m_loaded;  // a load has finished
    std::set<const void*> m_loading;   // resources on the shelves still being loaded
    // std::map never moves its elements, which keeps every handed-out reference valid.
    std::map<std::string, sf::Font> m_fonts;
    std::map<std::string, sf::Texture> m_textures;
    std::map<std::string, sf::SoundBuffer> m_soundBuffers;
};

template <> inline std::map<std::string, sf::Font>& Resourcemanager::shelf<sf::Font>() { return m_fonts; }
template <> inline std::map<std::string, sf::Texture>& Resourcemanager::shelf<sf::Texture>() {
    return m_textures;
}
template <> inline std::map<std::string, sf::SoundBuffer>& Resourcemanager::shelf<sf::SoundBuffer>() {
    return m_soundBuffers;
}

extern template sf::Font& Resourcemanager::get<sf::Font>(const std::string&);
extern template sf::Texture& Resourcemanager::get<sf::Texture>(const std::string&);
extern template sf::SoundBuffer& Resourcemanager::get<sf::SoundBuffer>(const std::string&);

// The program's one cache, built on first use (also during static initialisation).
// Each program defines it once, naming its own data folder, e.g.
//     Resourcemanager& resources() { static Resourcemanager cache("../../Daten/Kartenwirt/"); return cache; }
Resourcemanager& resources();
