#include "WabenfallBattle.hpp"

#include "Zustand.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cstdlib>
#include <ctime>

constexpr std::chrono::milliseconds WabenfallBattle::Takt;
constexpr std::chrono::milliseconds WabenfallBattle::Warteschritt;

WabenfallBattle::WabenfallBattle(std::shared_ptr<Wecker> wecker)
    : m_links(LinkerSpieler), m_rechts(RechterSpieler), m_feld(m_rechts, m_links),
      m_wecker(wecker ? std::move(wecker) : std::make_shared<Wecker>()) {
    m_wecker->erlauben();
    m_thread = std::thread(&WabenfallBattle::tickLoop, this);
}

WabenfallBattle::~WabenfallBattle() {
    m_wecker->wecken();
    if (m_thread.joinable())
        m_thread.join();
}

bool WabenfallBattle::verloren() {
    std::lock_guard<std::mutex> lock(m_feld.sperre());
    return m_links.lost || m_rechts.lost;
}

void WabenfallBattle::tickLoop() {
    std::srand(~static_cast<unsigned>(std::time(nullptr)));
    auto beginn = m_wecker->jetzt();
    // Ends when running is cleared, and at once when the destructor wakes it.
    while (running && !m_wecker->geweckt()) {
        if (verloren()) {
            for (int i = 0; i < Warteschritte && running; ++i)
                if (!m_wecker->schlafe(Warteschritt))
                    break;
            if (running)
                restartRequested = true;
            continue;
        }
        // The tick itself counts into the interval, so ticks begin every 550 ms.
        const auto rest = Takt - (m_wecker->jetzt() - beginn);
        if (rest.count() > 0 && !m_wecker->schlafe(rest))
            continue;
        beginn = m_wecker->jetzt();
        if (!paused)
            m_feld.step();
    }
}

void WabenfallBattle::steuern(bool links2, bool rechts2, bool links1, bool rechts1) {
    std::lock_guard<std::mutex> lock(m_feld.sperre());
    m_links.steuern(links2, rechts2);
    m_rechts.steuern(links1, rechts1);
}

void WabenfallBattle::draw(sf::RenderTarget& target, sf::RenderStates) const {
    // Always with the default states: the scene's scale into a full screen lies in the view.
    m_feld.bildZeichnen(target);
    bewegtesZeichnen(target);
}

void WabenfallBattle::bewegtesZeichnen(sf::RenderTarget& target) const {
    m_feld.steineZeichnen(target);
    std::lock_guard<std::mutex> lock(m_feld.sperre());
    target.draw(m_links);
    target.draw(m_rechts);
}
