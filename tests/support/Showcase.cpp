#include "Showcase.hpp"

#include "ColourComparison.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace {
std::optional<sf::Image> standing(GameProcess& game) {
    const auto until = GameProcess::Clock::now() + 20s;
    sf::Image last = game.screenshot();
    while (GameProcess::Clock::now() < until) {
        std::this_thread::sleep_for(300ms);
        sf::Image next = game.screenshot();
        if (!beforeFirstFrame(next) && next.getSize() == last.getSize() &&
            std::equal(next.getPixelsPtr(), next.getPixelsPtr() + next.getSize().x * next.getSize().y * 4,
                       last.getPixelsPtr()))
            return next;
        last = next;
    }
    return std::nullopt;
}

std::filesystem::path pictureFolder() {
    return std::filesystem::path(TEST_BIN_DIR) / ".." / "bilder";
}
} // namespace

std::string Showcase::saved(const std::string& name) {
    std::ifstream file(pictureFolder() / (name + ".png"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string Showcase::takenTwiceAlike(const std::string& name, const std::function<std::string()>& take) {
    if (const std::string problem = take(); !problem.empty())
        return "first run: " + problem;
    const std::string first = saved(name);
    if (first.empty())
        return "the first run saved no picture";
    if (const std::string problem = take(); !problem.empty())
        return "second run: " + problem;
    if (saved(name) != first)
        return "the second run's picture differs";
    return "";
}

std::string Showcase::finish(GameProcess& game, const std::string& name) {
    const std::optional<sf::Image> picture = standing(game);
    if (!picture)
        return "the window kept changing with the clocks standing still";
    std::error_code error;
    std::filesystem::create_directories(pictureFolder(), error);
    if (!picture->saveToFile((pictureFolder() / (name + ".png")).string()))
        return "cannot save the picture in " + pictureFolder().string();
    game.closeWindow();
    const auto status = game.waitForExit();
    if (!status)
        return "the program did not end after its window was closed";
    if (!status->success())
        return "the program ended with " + status->describe();
    return "";
}
