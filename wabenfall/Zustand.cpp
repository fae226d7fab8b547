#include "Zustand.hpp"

#include "Resourcemanager.hpp"

using namespace kit;

Resourcemanager& kit::resources() {
    static Resourcemanager cache("../../Daten/Wabenfall/");
    return cache;
}

namespace wabenfall {

const char* const FontPath = "../Fonts/sansation.ttf";

std::atomic<bool> running{true};
std::atomic<bool> paused{false};
std::atomic<bool> restartRequested{false};
std::atomic<bool> formationsEnabled{false};

void resetGameState() {
    running = true;
    paused = false;
    restartRequested = false;
    formationsEnabled = false;
}

} // namespace wabenfall
