#pragma once

#include "Ball.hpp"
#include "Ballschicht.hpp"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <vector>

// The picture of all balls of a match in one draw. Two players who keep the score level keep
// doubling the balls, and one draw a ball would soon cost more than a frame has. Each ball
// becomes two triangles with the corners, the turn, the picture and the colour its own sprite
// would draw, in the order of the line, so the picture is the one the balls drawn one by one
// would give. A field whose balls would cover half of it or more is laid as one layer instead
// (Ballschicht), with the court in it, which paints each pixel only until it is covered, where
// the renderer paints on the processor: a graphics card paints all the layers faster than the
// processor lays one.
class Ballbild : public sf::Drawable {
public:
    explicit Ballbild(const std::vector<Ball>& balls) : m_balls(balls), m_layer(balls) {}
    Ballbild(const Ballbild&) = delete;
    Ballbild& operator=(const Ballbild&) = delete;

    using OnCourt = Ballschicht::OnCourt;
    // The court, what lies on it under the balls, and the balls, as drawing them one after the
    // other would show them; the court is opaque, covers the view and replaces what was there.
    // A crowded field lays the court into its layer where nothing else lies on it.
    void drawOnCourt(sf::RenderTarget& target, const sf::Sprite& court,
                     std::initializer_list<OnCourt> onCourt) const;

    // Whether the renderer of this name (OpenGL's GL_RENDERER) paints on the processor.
    static bool paintsOnTheProcessor(const char* renderer);

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    bool crowded(const sf::RenderTarget& target) const;
    void flush(sf::RenderTarget& target, sf::RenderStates states, const sf::Texture* texture) const;

    const std::vector<Ball>& m_balls;
    // Kept from frame to frame, so a frame allocates nothing once the line has stopped growing.
    mutable std::vector<sf::Vertex> m_corners;
    Ballschicht m_layer;
};
