#pragma once

#include "Ball.hpp"
#include "BallLayer.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <initializer_list>
#include <vector>

namespace prallduell {

// The picture of all balls of a match, over the court and what lies on it. Two players who keep
// the score level keep doubling the balls, and one draw a ball would soon cost more than a frame
// has: the balls are one vertex array, each ball two triangles with the corners, the turn, the
// picture and the colour its own sprite would draw, in the order of the line, so the picture is
// the one the balls drawn one by one would give. Where the renderer paints on the processor, a
// field the balls would cover half or more of is composited on the processor instead
// (BallLayer), which paints each pixel only until it is covered; a graphics card paints all
// the balls faster than the processor composites them.
class BallPicture {
public:
    using OnCourt = BallLayer::OnCourt;

    explicit BallPicture(const std::vector<Ball>& balls) : m_balls(balls) {}
    BallPicture(const BallPicture&) = delete;
    BallPicture& operator=(const BallPicture&) = delete;

    // Draws the court (opaque, covering the view, replacing what was there), what lies on it,
    // and the balls over them, as drawing them one after the other would show them.
    void render(sf::RenderTarget& target, const sf::Sprite& court, std::initializer_list<OnCourt> onCourt);
    // Whether the last render composited the balls on the processor.
    bool composited() const { return m_composited; }

private:
    bool crowded(const sf::RenderTarget& target) const;
    void drawBalls(sf::RenderTarget& target);
    void flush(sf::RenderTarget& target, const sf::Texture* texture);

    const std::vector<Ball>& m_balls;
    // Kept from frame to frame, so a frame allocates nothing once the line has stopped growing.
    std::vector<sf::Vertex> m_corners;
    BallLayer m_layer;
    bool m_composited = false;
};

} // namespace prallduell
