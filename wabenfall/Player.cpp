#include "Player.hpp"

#include "AudioOutput.hpp"
#include "Resourcemanager.hpp"

#include <algorithm>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace kit;

namespace wabenfall {

constexpr std::chrono::milliseconds Player::FadeStep;
constexpr std::chrono::milliseconds Player::FadeLength;
constexpr std::chrono::milliseconds Player::Pause;

namespace {
// How far the music thread stands back (its niceness above the program's) where the processor
// has too little for every thread: decoding the next song takes some tens of milliseconds of
// it, which taken from the drawing thread would hold a frame up. The sound itself is mixed by
// the audio library's own thread; a volume step of a fade can wait a moment.
constexpr int Holdback = 10;
} // namespace

Player::Output::Output() {
    ensureAudioOutput();
}

Player::Player(std::shared_ptr<Wecker> clock)
    : m_alarm(clock ? std::move(clock) : std::make_shared<Wecker>()) {}

Player::~Player() {
    stop();
}

void Player::add(const sf::SoundBuffer& song) {
    m_playlist.emplace_back([&song]() -> const sf::SoundBuffer& { return song; });
}

void Player::add(const std::string& path) {
    m_playlist.emplace_back(
        [path]() -> const sf::SoundBuffer& { return resources().get<sf::SoundBuffer>(path); });
}

void Player::start() {
    if (m_playing)
        return;
    m_playing = true;
    m_alarm->allow();
    m_thread = std::thread(&Player::play, this);
}

void Player::stop() {
    if (!m_playing)
        return;
    m_playing = false;
    m_alarm->wake();
    { std::lock_guard<std::mutex> lock(m_gateMutex); }
    m_gate.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> lock(m_soundLock);
    m_sound.stop();
}

void Player::holdBack() {
    std::lock_guard<std::mutex> lock(m_gateMutex);
    m_heldBack = true;
}

void Player::release() {
    {
        std::lock_guard<std::mutex> lock(m_gateMutex);
        m_heldBack = false;
    }
    m_gate.notify_all();
}

float Player::volume() {
    std::lock_guard<std::mutex> lock(m_soundLock);
    return m_sound.getVolume();
}

const sf::SoundBuffer* Player::buffer() {
    std::lock_guard<std::mutex> lock(m_soundLock);
    return m_sound.getBuffer();
}

sf::SoundSource::Status Player::status() {
    std::lock_guard<std::mutex> lock(m_soundLock);
    return m_sound.getStatus();
}

const sf::SoundBuffer& Player::song(std::size_t index) {
    return m_playlist[index]();
}

void Player::play() {
    // Linux gives each thread a niceness of its own: this one's alone.
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) + Holdback);
    if (m_playlist.empty())
        return;
    {
        std::unique_lock<std::mutex> lock(m_gateMutex);
        m_gate.wait(lock, [this] { return !m_heldBack || !m_playing; });
    }
    if (!m_playing)
        return;
    m_current = 0;
    // Decoded (the first time) before the lock is taken, so stop never waits for it.
    const sf::SoundBuffer* next = &song(m_current);
    auto set = [this](auto&& what) {
        std::lock_guard<std::mutex> lock(m_soundLock);
        what(m_sound);
    };
    set([&](sf::Sound& sound) { sound.setBuffer(*next); });

    // Every sleep ends early when stop wakes the thread; then the loop is left at once. Each
    // sleeps to its own deadline, counted from the moment the song began, so a busy machine
    // that wakes the thread late from every step still keeps the fades to their five seconds
    // and the next song to its time. A step whose time has passed sets its volume at once: the
    // song plays on meanwhile, and its volume catches up with it.
    while (m_playing) {
        set([](sf::Sound& sound) {
            sound.setVolume(0.f);
            sound.play();
        });
        const auto start = m_alarm->now();
        bool going = true;
        for (int step = 1; going && step <= FadeSteps; ++step) {
            going = m_alarm->sleepUntil(start + step * FadeStep);
            if (going)
                set([step](sf::Sound& sound) { sound.setVolume(static_cast<float>(step)); });
        }
        // The fade-out begins five seconds before the song ends, or right after the fade-in
        // where the song is shorter than the two fades.
        const auto length = std::chrono::milliseconds(next->getDuration().asMilliseconds());
        const auto fadeOut = start + std::max(length - FadeLength, FadeLength);
        if (going)
            going = m_alarm->sleepUntil(fadeOut);
        for (int step = 0; going && step < FadeSteps; ++step) {
            set([step](sf::Sound& sound) { sound.setVolume(static_cast<float>(FadeSteps - 1 - step)); });
            going = m_alarm->sleepUntil(fadeOut + (step + 1) * FadeStep);
        }
        if (going)
            going = m_alarm->sleepUntil(fadeOut + FadeLength + Pause);
        if (!going)
            break;
        m_current = (m_current + 1) % m_playlist.size();
        next = &song(m_current);
        set([&](sf::Sound& sound) { sound.setBuffer(*next); });
    }
}

} // namespace wabenfall
