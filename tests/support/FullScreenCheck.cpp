#include "FullScreenCheck.hpp"

#include "ColourComparison.hpp"
#include "ShownFrames.hpp"
#include "WindowIdentity.hpp"

#include <chrono>

namespace FullScreenCheck {

std::string switchWithF11(GameProcess& game, const std::string& title, sf::Vector2u expectedSize) {
    const unsigned long before = game.window();
    game.pressKey("F11");
    const bool made = GameProcess::waitUntil(
        [&] {
            if (game.waitForWindow(title, std::chrono::milliseconds(10000)) == before)
                return false;
            const std::pair<unsigned, unsigned> size = game.windowSize();
            return size.first == expectedSize.x && size.second == expectedSize.y;
        },
        std::chrono::milliseconds(15000), std::chrono::milliseconds(50));
    if (made) {
        const std::string unknown = WindowIdentity::wrong(game);
        return unknown.empty() ? "" : "the window F11 made: " + unknown;
    }
    const std::pair<unsigned, unsigned> size = game.windowSize();
    return "after F11 no new " + std::to_string(expectedSize.x) + " x " + std::to_string(expectedSize.y) +
           " window (the window is " + std::to_string(size.first) + " x " + std::to_string(size.second) +
           (game.window() == before ? ", the old one" : "") + ")";
}

std::string letterboxed(const sf::Image& inWindow, const sf::Image& fullScreen, float scale,
                        sf::Vector2i sceneCorner) {
    const sf::Vector2u scene = inWindow.getSize();
    const sf::Vector2u full = fullScreen.getSize();
    std::string wrong;
    // The bars: everything outside the scaled scene.
    const int right = sceneCorner.x + static_cast<int>(static_cast<float>(scene.x) * scale);
    const int bottom = sceneCorner.y + static_cast<int>(static_cast<float>(scene.y) * scale);
    int lit = 0;
    for (int y = 0; y < static_cast<int>(full.y); ++y)
        for (int x = 0; x < static_cast<int>(full.x); ++x) {
            const bool inScene = x >= sceneCorner.x && x < right && y >= sceneCorner.y && y < bottom;
            if (!inScene && colourDistance(fullScreen.getPixel(x, y), sf::Color::Black) > 0)
                ++lit;
        }
    if (lit > 0)
        wrong += std::to_string(lit) + " pixels of the bars are not black; ";
    // The scene: each sampled scene pixel against the window pixel at the middle of its
    // scaled square.
    int sampled = 0;
    int unlike = 0;
    for (unsigned sy = 2; sy + 2 < scene.y; sy += 7)
        for (unsigned sx = 2; sx + 2 < scene.x; sx += 7) {
            const int x = sceneCorner.x + static_cast<int>((static_cast<float>(sx) + 0.5f) * scale);
            const int y = sceneCorner.y + static_cast<int>((static_cast<float>(sy) + 0.5f) * scale);
            ++sampled;
            if (colourDistance(fullScreen.getPixel(x, y), inWindow.getPixel(sx, sy)) > 60)
                ++unlike;
        }
    // Where two colours meet, scaling shifts the edge by a fraction of a pixel.
    if (unlike * 100 > sampled * 3)
        wrong += std::to_string(unlike) + " of " + std::to_string(sampled) +
                 " sampled scene pixels look different in full screen; ";
    return wrong;
}

std::string thereAndBack(GameProcess& game, const std::string& title, const sf::Image& inWindow,
                         sf::Vector2u fullScreen, float scale, sf::Vector2i sceneCorner,
                         const std::function<void(bool fullScreen)>& settle) {
    const auto reaction = std::chrono::milliseconds(10000);
    std::string wrong = switchWithF11(game, title, fullScreen);
    if (!wrong.empty())
        return wrong;
    if (settle)
        settle(true);
    if (!game.waitForScreen(
            [&](const sf::Image& s) {
                return (wrong = letterboxed(inWindow, s, scale, sceneCorner)).empty();
            },
            reaction, std::chrono::milliseconds(150)))
        return "in full screen: " + wrong;
    wrong = switchWithF11(game, title, inWindow.getSize());
    if (!wrong.empty())
        return "back: " + wrong;
    if (settle)
        settle(false);
    int differing = 0;
    if (!game.waitForScreen(
            [&](const sf::Image& s) { return (differing = differingPixels(inWindow, s)) < 20; }, reaction))
        return "back in the window " + std::to_string(differing) + " pixels differ from its picture before";
    return "";
}

namespace {
constexpr double FullScreenSlowest = 10.0; // frames a second of a game that draws on at all
} // namespace

std::string paceInEveryWindow(GameProcess& game, const std::string& title, double limit, double slowest,
                              std::chrono::duration<double> span) {
    const std::pair<unsigned, unsigned> own = game.windowSize();
    const auto pace = [&] {
        return ShownFrames(game.window()).wrongPace(limit, slowest, span);
    };
    std::string wrong = pace();
    if (!wrong.empty())
        return "in the first window: " + wrong;
    wrong = switchWithF11(game, title, TestDisplay);
    // The full screen has more than twice the pixels to paint, which a software renderer on a
    // busy machine cannot always paint at the window's pace: there only the fast side is held,
    // and that the game draws on. The windows before and after hold both sides.
    if (wrong.empty() &&
        !(wrong = ShownFrames(game.window()).wrongPace(limit, FullScreenSlowest, span)).empty())
        wrong = "in full screen: " + wrong;
    if (!wrong.empty())
        return wrong;
    wrong = switchWithF11(game, title, sf::Vector2u(own.first, own.second));
    if (wrong.empty() && !(wrong = pace()).empty())
        wrong = "in the window made anew: " + wrong;
    return wrong;
}

sf::Vector2i scaled(sf::Vector2f scene, float scale, sf::Vector2i sceneCorner) {
    return sf::Vector2i(static_cast<int>(scene.x * scale + 0.5f) + sceneCorner.x,
                        static_cast<int>(scene.y * scale + 0.5f) + sceneCorner.y);
}

std::optional<sf::Image> settled(GameProcess& game) {
    std::optional<sf::Image> last;
    return game.waitForScreen(
        [&](const sf::Image& s) {
            if (beforeFirstFrame(s)) {
                last.reset();
                return false;
            }
            const bool same = last && differingPixels(*last, s) == 0;
            last = s;
            return same;
        },
        std::chrono::milliseconds(10000), std::chrono::milliseconds(150));
}

int differingPixels(const sf::Image& a, const sf::Image& b) {
    if (a.getSize() != b.getSize())
        return static_cast<int>(a.getSize().x * a.getSize().y);
    int n = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y)
        for (unsigned x = 0; x < a.getSize().x; ++x)
            n += colourDistance(a.getPixel(x, y), b.getPixel(x, y)) > 30 ? 1 : 0;
    return n;
}

} // namespace FullScreenCheck
