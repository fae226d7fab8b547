#include "AudioOutput.hpp"

#include "ChildProbe.hpp"

#include <AL/alc.h>

#include <cstdlib>
#include <iostream>

namespace kit {

namespace {

// A sound server that takes longer than this to open its output is not waited for.
constexpr std::chrono::milliseconds Patience(10000);

bool defaultOutputOpens() {
    return alcOpenDevice(nullptr) != nullptr;
}

void playSilently() {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
}

} // namespace

void ensureAudioOutput() {
    static const bool chosen = [] {
        const ChildProbe::Answer answer = ChildProbe::ask(defaultOutputOpens, Patience);
        switch (answer.outcome) {
        case ChildProbe::Outcome::Yes:
            break;
        case ChildProbe::Outcome::No:
            playSilently();
            std::cerr << "No sound device found: playing without sound" << std::endl;
            break;
        case ChildProbe::Outcome::Killed:
        case ChildProbe::Outcome::TooSlow:
        case ChildProbe::Outcome::GivenUp:
            // Whatever stopped the try would stop the game: it is not tried again.
            playSilently();
            std::cerr << "The sound device could not be tried (" << answer.why() << "): playing without sound"
                      << std::endl;
            break;
        case ChildProbe::Outcome::NoAnswer:
            std::cerr << "The sound device could not be tried beforehand (" << answer.why()
                      << "): opening it as it is" << std::endl;
            break;
        }
        return true;
    }();
    (void)chosen;
}

} // namespace kit
