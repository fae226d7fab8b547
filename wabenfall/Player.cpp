#include "Player.hpp"

#include "AudioOutput.hpp"
#include "Resourcemanager.hpp"

#include <algorithm>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace kit;

namespace wabenfall {

constexpr std::chrono::milliseconds Player::Blendschritt;
constexpr std::chrono::milliseconds Player::Blenden;
constexpr std::chrono::milliseconds Player::Pause;

namespace {
// How far the music thread stands back (its niceness above the program's) where the processor
// has too little for every thread: decoding the next song takes some tens of milliseconds of
// it, which taken from the drawing thread would hold a frame up. The sound itself is mixed by
// the audio library's own thread; a volume step of a fade can wait a moment.
constexpr int Zurueckhaltung = 10;
} // namespace

Player::Output::Output() {
    ensureAudioOutput();
}

Player::Player(std::shared_ptr<Wecker> wecker)
    : m_alarm(wecker ? std::move(wecker) : std::make_shared<Wecker>()) {}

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
    const auto faden = static_cast<id_t>(syscall(SYS_gettid));
    setpriority(PRIO_PROCESS, faden, getpriority(PRIO_PROCESS, faden) + Zurueckhaltung);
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
    const sf::SoundBuffer* naechstes = &song(m_current);
    auto setzen = [this](auto&& was) {
        std::lock_guard<std::mutex> lock(m_soundLock);
        was(m_sound);
    };
    setzen([&](sf::Sound& sound) { sound.setBuffer(*naechstes); });

    // Every sleep ends early when stop wakes the thread; then the loop is left at once. Each
    // sleeps to its own deadline, counted from the moment the song began, so a busy machine
    // that wakes the thread late from every step still keeps the fades to their five seconds
    // and the next song to its time. A step whose time has passed sets its volume at once: the
    // song plays on meanwhile, and its volume catches up with it.
    while (m_playing) {
        setzen([](sf::Sound& sound) {
            sound.setVolume(0.f);
            sound.play();
        });
        const auto beginn = m_alarm->now();
        bool weiter = true;
        for (int schritt = 1; weiter && schritt <= Blendschritte; ++schritt) {
            weiter = m_alarm->sleepUntil(beginn + schritt * Blendschritt);
            if (weiter)
                setzen([schritt](sf::Sound& sound) { sound.setVolume(static_cast<float>(schritt)); });
        }
        // The fade-out begins five seconds before the song ends, or right after the fade-in
        // where the song is shorter than the two fades.
        const auto laenge = std::chrono::milliseconds(naechstes->getDuration().asMilliseconds());
        const auto ausblenden = beginn + std::max(laenge - Blenden, Blenden);
        if (weiter)
            weiter = m_alarm->sleepUntil(ausblenden);
        for (int schritt = 0; weiter && schritt < Blendschritte; ++schritt) {
            setzen([schritt](sf::Sound& sound) {
                sound.setVolume(static_cast<float>(Blendschritte - 1 - schritt));
            });
            weiter = m_alarm->sleepUntil(ausblenden + (schritt + 1) * Blendschritt);
        }
        if (weiter)
            weiter = m_alarm->sleepUntil(ausblenden + Blenden + Pause);
        if (!weiter)
            break;
        m_current = (m_current + 1) % m_playlist.size();
        naechstes = &song(m_current);
        setzen([&](sf::Sound& sound) { sound.setBuffer(*naechstes); });
    }
}

} // namespace wabenfall
