#pragma once

#include "Wecker.hpp"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wabenfall {

// The music player: a playlist of songs played one after the other on a thread of its own,
// each fading in over five seconds and out over its last five, four seconds of silence
// between them, from the first song again after the last. Every start begins with the first
// song. Stopping wakes the thread from whatever it sleeps through, silences the sound and
// waits for the thread, so that a quick stop and start can never leave two loops playing. The
// thread stands back behind the others for the processor, so that decoding a song never holds
// up a frame.
class Player {
public:
    static constexpr std::chrono::milliseconds FadeStep{50}; // 100 of them per fade
    static constexpr int FadeSteps = 100;
    static constexpr std::chrono::milliseconds FadeLength{5000};
    static constexpr std::chrono::milliseconds Pause{4000};

    // clock gives the thread's sleeps (a real one when none).
    explicit Player(std::shared_ptr<Wecker> clock = nullptr);
    ~Player();

    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // A song already in memory.
    void add(const sf::SoundBuffer& song);
    // A song from the resource cache, decoded on the music thread just before it first plays,
    // so that the window does not wait for the music.
    void add(const std::string& path);

    void start();
    void stop();

    // Holds the thread back before it takes its first song from the cache, until release().
    // Decoding a song keeps the cache busy, and a window's first frame should not wait for it;
    // the song starts at volume 0, so the moment's delay cannot be heard.
    void holdBack();
    void release();
    bool playing() const { return m_playing; }

    // What the sound is doing right now, for tests: its volume and its buffer.
    float volume();
    const sf::SoundBuffer* buffer();
    sf::SoundSource::Status status();

private:
    void play();
    const sf::SoundBuffer& song(std::size_t index);

    // Chooses where the sound goes before the sound below exists: on a machine without a sound
    // device every sound call would complain otherwise.
    struct Output {
        Output();
    } m_output;
    std::vector<std::function<const sf::SoundBuffer&()>> m_playlist;
    std::size_t m_current = 0;
    std::atomic<bool> m_playing{false};
    std::mutex m_soundLock; // the sound is used by the music thread and by stop
    sf::Sound m_sound;
    std::shared_ptr<Wecker> m_alarm;
    std::mutex m_gateMutex;
    std::condition_variable m_gate;
    bool m_heldBack = false;
    std::thread m_thread;
};

} // namespace wabenfall
