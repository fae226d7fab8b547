#pragma once

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace kit {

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
//
// Only a regular file is loaded (see RegularFile.hpp), and only one of a sensible size for
// its kind: a named pipe, a folder or a file far beyond what a game of ours brings is
// reported as a file that cannot be loaded. A sound stops decoding when a stop signal comes
// (StopSignal.hpp), since the program is ending; it stays silent. As the first thing of every
// program that does real work (static texts ask it for the font before main runs), the cache
// is also where the stop signals are caught from.
class Resourcemanager {
public:
    // baseDirectory ends with a slash, e.g. "../../Daten/Kartenwirt/".
    explicit Resourcemanager(std::string baseDirectory);
    ~Resourcemanager();

    Resourcemanager(const Resourcemanager&) = delete;
    Resourcemanager& operator=(const Resourcemanager&) = delete;

    // The largest files loaded, in bytes. The games' pictures and sounds have a few hundred
    // kilobytes at most. A font family with every script (the largest there are) has some 20
    // MB; a picture as large as a texture may be on most graphics cards (16384 pixels square)
    // stays far below 32 MiB as a PNG of drawn art. A sound is decoded whole into memory: 16 MiB
    // holds a ten-minute song in Vorbis at a high bit rate, or a minute and a half of CD sound
    // as WAV, where our effects last a second or two.
    static constexpr std::uintmax_t LargestFont = 32u << 20;
    static constexpr std::uintmax_t LargestPicture = 32u << 20;
    static constexpr std::uintmax_t LargestSound = 16u << 20;
    // A sound that says it lasts longer is not decoded at all: a few kilobytes of compressed
    // silence can claim hours, which would take minutes and gigabytes to decode. Ten minutes,
    // the longest song worth a playlist, are some hundred megabytes decoded and take a second
    // or two to decode (bench/README.md).
    static constexpr unsigned LongestSoundSeconds = 10 * 60;

    // T is sf::Font, sf::Texture or sf::SoundBuffer; path is relative to the base directory.
    template <typename T> T& get(const std::string& path);
    template <typename T> T& get(const char* path) { return get<T>(std::string(path)); }

    const std::string& baseDirectory() const { return m_baseDirectory; }

private:
    template <typename T> std::map<std::string, T>& shelf();
    // Fills resource from the file at fullPath; false with why said if it cannot.
    bool load(sf::Font& font, const std::string& path, const std::string& fullPath, std::string& why);
    bool load(sf::Texture& texture, const std::string& path, const std::string& fullPath, std::string& why);
    bool load(sf::SoundBuffer& sound, const std::string& path, const std::string& fullPath, std::string& why);

    std::string m_baseDirectory;
    std::mutex m_mutex;               // guards the shelves and the loading list, not the loads
    std::condition_variable m_loaded; // a load has finished
    std::set<const void*> m_loading;  // resources on the shelves still being loaded
    // std::map never moves its elements, which keeps every handed-out reference valid.
    std::map<std::string, sf::Font> m_fonts;
    // A font reads its glyphs from the file's bytes as long as it lives: they stay here.
    std::map<std::string, std::string> m_fontFiles;
    std::map<std::string, sf::Texture> m_textures;
    std::map<std::string, sf::SoundBuffer> m_soundBuffers;
};

template <> inline std::map<std::string, sf::Font>& Resourcemanager::shelf<sf::Font>() {
    return m_fonts;
}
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

} // namespace kit
