#include "Wertung.hpp"

#include "Resourcemanager.hpp"
#include "Zustand.hpp"

#include <cmath>

using namespace kit;

namespace zeigerkunst {

namespace {
const int QuickClickMs = 3000;        // a target clicked later than this is worth nothing
const double ClickFactor = 0.1;       // points per millisecond under that
const float MissPenalty = 100.f;      // a click beside the target
const int GraceMs = 3000;             // no scoring while the player reads the title
const double FollowFactor = 0.001;    // points per pixel of distance and millisecond, following
const double KeepAwayFactor = 0.0001; // the same, keeping away
const double LowestPitch = 0.6;       // the tone's pitch with the pointer on the target
const double PitchPerPixel = 0.001;   // and how much higher it gets per pixel of distance
const char* const TonePath = "Tuuuut.ogg";
} // namespace

void click(sf::Vector2i mouse, int targetAgeMs) {
    if (hits(target, mouse)) {
        // Worked out exactly; only the new score is rounded, as with the tracking points.
        score = static_cast<float>(score + (QuickClickMs - targetAgeMs) * ClickFactor);
        target = makeBox();
        sound.play();
    } else {
        score -= MissPenalty;
    }
}

void setUpExercise(int targetAgeMs) {
    if (phase == PhaseFollow) {
        sound.setBuffer(resources().get<sf::SoundBuffer>(TonePath));
        sound.setPitch(1.f);
    } else {
        sound.stop();
    }
    score -= static_cast<float>(targetAgeMs);
    target = makeBox();
    mouseBox = target;
    mouseBox.shape.setFillColor(randomBoxColour());
}

float distance(sf::Vector2f a, sf::Vector2f b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

void trackingStep(Box& box, sf::Vector2i p, float ms, float s, int titleMs) {
    box.shape.setPosition(static_cast<float>(p.x), static_cast<float>(p.y));
    const float d = distance(target.shape.getPosition(), box.shape.getPosition());
    if (phase == PhaseFollow) {
        sound.setLoop(true);
        if (sound.getStatus() != sf::Sound::Playing)
            sound.play();
        sound.setVolume(d);
        sound.setPitch(static_cast<float>(LowestPitch + PitchPerPixel * d));
    }
    if (titleMs > GraceMs) {
        const double factor = phase == PhaseFollow ? FollowFactor : KeepAwayFactor;
        score = static_cast<float>(score - static_cast<double>(s) * -d * ms * factor);
    }
}

void followStep(sf::Vector2i mouse, float ms, int titleMs) {
    trackingStep(mouseBox, mouse, ms, -1.f, titleMs);
}

void keepAwayStep(sf::Vector2i sampledMouse, sf::Vector2i mouse, float ms, int titleMs) {
    trackingStep(target, sampledMouse, 0.f, 0.f, titleMs);
    trackingStep(mouseBox, mouse, ms, 1.f, titleMs);
}

} // namespace zeigerkunst
