#include "Kartenwirt.hpp"

#include "ButtonStyle.hpp"
#include "Einsatz.hpp"
#include "FramePacer.hpp"
#include "Geld.hpp"
#include "Kneipe.hpp"
#include "Nachrichten.hpp"
#include "Resourcemanager.hpp"
#include "Spielstand.hpp"
#include "WindowIcon.hpp"
#include "WindowPlacement.hpp"

#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Sleep.hpp>

#include <cmath>

using namespace kit;

namespace kartenwirt {

namespace {
constexpr unsigned WindowWidth = 800;
constexpr unsigned WindowHeight = 600;
constexpr unsigned WindowDepth = 32;
constexpr unsigned Antialiasing = 4;
const sf::ContextSettings Settings(0, 0, Antialiasing, 1, 1, sf::ContextSettings::Default, false);
// The driver refused vsync when the first window was made (it says so only then): every
// window of the pub gets the pacer's fixed limit instead.
bool vsyncRefused = false;
constexpr float CentreX = 400.f;
constexpr float CentreY = 300.f;

constexpr float PileLeft = 13.f;      // the pile's resting corner...
constexpr float PileMiddle = 280.f;   // ...with the card's middle about this high
constexpr float PileZoneMargin = 3.f; // a press this close to the resting card still draws
// The three stake buttons side by side across the middle, each as wide as its label needs.
const sf::Vector2f RiskyPosition(20.f, 270.f);
const sf::Vector2f RiskySize(255.f, 60.f);
const sf::Vector2f HighPosition(300.f, 270.f);
const sf::Vector2f HighSize(215.f, 60.f);
const sf::Vector2f NormalPosition(540.f, 270.f);
const sf::Vector2f NormalSize(240.f, 60.f);
// "Passen" sits under the pile and is a little wider than a card.
constexpr float PassLeft = 10.f;
constexpr float PassBelowPile = 20.f;
constexpr float PassWiderThanCard = 15.f;
constexpr float PassHeight = 50.f;

constexpr float PauseSeconds = 3.f;    // the greeting and each result stay this long
constexpr float FarewellSeconds = 3.f; // "Sie sind Pleite!" freezes the window this long at the end
constexpr float TrimSeconds = 5.f;     // the log loses a line this often

constexpr unsigned LabelSize = 15;
constexpr unsigned LogSize = 20;
constexpr unsigned ResultSize = 100;
constexpr float LabelTopInStake = 5.f;
constexpr float LabelTop = 270.f;
constexpr float MoneyBelowLabel = 20.f;
constexpr float LogBottom = 595.f;
constexpr float CompiPassBelowCards = 10.f;

const sf::Color CompiPassColour(0, 0, 200, 255);
const sf::Color GoodNewsColour(10, 200, 10, 200);
const sf::Color BadNewsColour(200, 10, 10, 200);

// The wallet label's right edge for short, middling and long amounts.
constexpr float NarrowMoneyEdge = 777.f;
constexpr float MiddleMoneyEdge = 770.f;
constexpr float WideMoneyEdge = 762.f;

sf::Vector2f backSize() {
    const sf::Vector2u size = resources().get<sf::Texture>("Grafik/KarteHinten.png").getSize();
    return sf::Vector2f(static_cast<float>(size.x), static_cast<float>(size.y));
}

sf::Vector2f restingCorner(sf::Vector2f back) {
    const unsigned halfHeight = static_cast<unsigned>(back.y) / 2;
    return sf::Vector2f(PileLeft, PileMiddle - static_cast<float>(halfHeight) * Karte::Scale);
}

sf::Vector2f passPosition(const Spieltisch& table) {
    return sf::Vector2f(PassLeft, table.pilePosition.y + table.cardSize.y + PassBelowPile);
}

sf::Vector2f passSize(const Spieltisch& table) {
    return sf::Vector2f(table.pilePosition.x + table.cardSize.x + PassWiderThanCard, PassHeight);
}

bool duringDeal() {
    return gameState == PlayerTurn || gameState == CompiTurn;
}

// The pile and both hands lie on the table during a deal and while its result shows.
bool tableShown() {
    return duringDeal() || gameState == Result;
}
} // namespace

FrameClocks readClocks() {
    return {pauseClock.getElapsedTime().asSeconds(), logClock.getElapsedTime().asSeconds(),
            beerClock.getElapsedTime().asSeconds(), cigaretteClock.getElapsedTime().asSeconds()};
}

float walletRightEdge(float wallet) {
    const bool whole = wallet - std::trunc(wallet) == 0.f;
    if (wallet < 10.f)
        return NarrowMoneyEdge;
    if (whole && wallet < 1000.f)
        return NarrowMoneyEdge;
    if (wallet < 100.f)
        return MiddleMoneyEdge;
    if (whole)
        return MiddleMoneyEdge;
    return WideMoneyEdge;
}

Kartenwirt::Kartenwirt()
    : m_table(restingCorner(backSize())),
      m_risky("Riskanter Einsatz", RiskyPosition, RiskySize, ButtonStyle::kartenwirt()),
      m_high("Hoher Einsatz", HighPosition, HighSize, ButtonStyle::kartenwirt()),
      m_normal("Normaler Einsatz", NormalPosition, NormalSize, ButtonStyle::kartenwirt()),
      m_pass("Passen", passPosition(m_table), passSize(m_table), ButtonStyle::kartenwirt()),
      m_riskyPicture(m_risky, Antialiasing), m_highPicture(m_high, Antialiasing),
      m_normalPicture(m_normal, Antialiasing), m_passPicture(m_pass, Antialiasing),
      m_background(resources().get<sf::Texture>("Grafik/Hintergrund.png")),
      m_backgroundBlend(TablePicture::coversWholly(m_background) ? sf::BlendNone : sf::BlendAlpha),
      m_screen(sf::VideoMode(WindowWidth, WindowHeight, WindowDepth), sf::Style::Close,
               &Kartenwirt::makeWindow) {
    dealDone = true;
    wallet = StartingWallet;

    walletLabel.setString("Portemonnaie:");
    compiPassText.setString("Compi passt");
    compiPassText.setFillColor(CompiPassColour);
    compiPassText.setPosition(CentreX - compiPassText.getLocalBounds().width / 2.f,
                              m_table.cardSize.y + CompiPassBelowCards);

    walletLabel.setCharacterSize(LabelSize);
    logText.setCharacterSize(LogSize);
    resultText.setCharacterSize(ResultSize);

    appendLog("Sie treffen sich mit Ihrem Freund Compi in einer Kneipe,\n"
              "          um dort gegeneinander Kartenwirt zu spielen.");
    prepareFrame();
}

Kartenwirt::~Kartenwirt() {
    if (m_sheetLoading.joinable())
        m_sheetLoading.join();
}

void Kartenwirt::openWindow(sf::RenderWindow& window) {
    // The pub keeps its pace by the display's refresh; a driver without one gets a fixed limit.
    vsyncRefused =
        !FramePacer::createWithVerticalSync(window, sf::VideoMode(WindowWidth, WindowHeight, WindowDepth),
                                            "Kartenwirt", sf::Style::Close, Settings);
    WindowIcon::setOn(window);
    WindowPlacement::centre(window);
}

void Kartenwirt::makeWindow(sf::RenderWindow& window, sf::VideoMode mode, sf::Uint32 style) {
    window.create(mode, "Kartenwirt", style, Settings);
    WindowIcon::setOn(window);
    if (vsyncRefused)
        window.setFramerateLimit(FramePacer::FallbackLimit);
    else
        window.setVerticalSyncEnabled(true);
}

void Kartenwirt::run(sf::RenderWindow& window) {
    m_screen.attach(window);
    // Vsync alone paces the pub; where the driver ignores it the pacer falls back to a limit.
    m_screen.watchVerticalSync(true);
    while (gameState != Quit) {
        // A logout, Ctrl+C or a closed terminal comes as the close box and ends the evening.
        sf::Event event;
        while (!m_closeRequested && m_screen.pollEvent(event))
            handleEvent(event);
        if (m_closeRequested)
            window.close();
        step();
        if (m_farewellDue) {
            sf::sleep(sf::seconds(FarewellSeconds));
            window.close();
        }
        if (window.isOpen()) {
            window.clear(sf::Color::Black);
            draw(window);
            m_screen.display();
        }
    }
}

void Kartenwirt::handleEvent(const sf::Event& event) {
    if (event.type == sf::Event::Closed) {
        closeByPlayer();
    } else if (event.type == sf::Event::MouseButtonPressed) {
        // Any mouse button will do.
        press(sf::Vector2i(event.mouseButton.x, event.mouseButton.y));
    }
}

void Kartenwirt::closeByPlayer() {
    m_closeRequested = true;
    gameState = Quit;
}

void Kartenwirt::press(sf::Vector2i mouse) {
    if (gameState == PlayerTurn) {
        if (m_pass.click(mouse))
            m_table.playerPassed = true;
        else if (!m_table.playerPassed && inPileZone(mouse))
            m_table.dealCard(); // hands the turn to Compi: one card per frame at most
    }
    if (gameState == Stake) {
        if (m_risky.click(mouse))
            startGame(m_table, RiskyStake);
        if (m_high.click(mouse))
            startGame(m_table, HighStake);
        if (m_normal.click(mouse))
            startGame(m_table, NormalStake);
    }
}

bool Kartenwirt::inPileZone(sf::Vector2i mouse) const {
    // The resting corner counts, not the scattered cards of the heap.
    const float x = static_cast<float>(mouse.x);
    const float y = static_cast<float>(mouse.y);
    const sf::Vector2f corner = m_table.pilePosition;
    const sf::Vector2f card = m_table.cardSize;
    return corner.x - PileZoneMargin <= x && x <= corner.x + card.x + PileZoneMargin &&
           corner.y - PileZoneMargin <= y && y <= corner.y + card.y + PileZoneMargin;
}

void Kartenwirt::step() {
    step(readClocks());
}

void Kartenwirt::step(const FrameClocks& clocks) {
    if (m_table.playerPassed && gameState == PlayerTurn)
        gameState = CompiTurn;

    orderBeer(clocks.beer);
    buyCigarettes(clocks.cigarettes);
    loseMoney();

    if ((gameState == Intro || gameState == Result) && dealDone) {
        if (clocks.pause > PauseSeconds) {
            if (broke) {
                m_farewellDue = true;
                gameState = Quit;
            } else {
                m_table.newDeal();
                gameState = Stake;
                dealDone = false;
            }
        }
    } else {
        if (gameState == CompiTurn)
            m_table.compiMove();
        if (duringDeal() && !dealDone)
            m_table.evaluate();
    }

    if (clocks.log >= TrimSeconds)
        trimLog();

    paintAhead();
    prepareFrame();
    ++m_steps;
}

void Kartenwirt::paintAhead() {
    // The first picture of a kind takes a software renderer a long moment (it builds its code
    // for that way of drawing), and so does the table's picture: done in the one frame that
    // first shows the three stakes, or the first cards, they would hold that frame up several
    // frames' time. So one of them is done a frame while the greeting shows, from its second
    // frame on, its first being on the screen as soon as it can be. The card sheet is decoded
    // on a thread of its own meanwhile (the cache lets a card that wants it sooner wait).
    if (gameState != Intro || m_steps == 0)
        return;
    switch (m_paintedAhead++) {
    case 0:
        m_riskyPicture.paint();
        break;
    case 1:
        m_highPicture.paint();
        break;
    case 2:
        m_normalPicture.paint();
        break;
    case 3:
        m_passPicture.paint();
        break;
    case 4:
        m_sheetLoading = std::thread([] { resources().get<sf::Texture>(Karte::SheetPath); });
        break;
    case 5:
        m_table.refreshPile();
        break;
    case 6:
        m_tablePicture.update(m_background, m_table, true);
        break;
    default:
        m_paintedAhead = 7; // all done
        break;
    }
}

void Kartenwirt::showResult() {
    if (wallet > 0.f) {
        if (tie) {
            resultText.setString("Patt!");
            resultText.setFillColor(GoodNewsColour);
        } else if (won) {
            resultText.setString("Gewonnen!");
            resultText.setFillColor(GoodNewsColour);
        } else {
            resultText.setString("Verloren!");
            resultText.setFillColor(BadNewsColour);
        }
    } else if (!broke) {
        resultText.setString("Sie sind Pleite!");
        resultText.setFillColor(BadNewsColour);
        broke = true;
    }
    const sf::FloatRect bounds = resultText.getLocalBounds();
    resultText.setPosition(CentreX - bounds.width / 2.f, CentreY - bounds.height / 2.f - bounds.top);
}

void Kartenwirt::prepareFrame() {
    // Each button painted when it is first to be seen at the latest (paintAhead() may have
    // done it before), so the greeting does not wait for it.
    if (gameState == Stake)
        for (ButtonPicture* picture : {&m_riskyPicture, &m_highPicture, &m_normalPicture})
            picture->paint();
    if (duringDeal())
        m_passPicture.paint();
    if (tableShown()) {
        m_table.refreshPile();
        m_tablePicture.update(m_background, m_table, true);
    }
    if (gameState == Result)
        showResult();

    const float labelWidth = walletLabel.getLocalBounds().width;
    if (gameState == Stake)
        walletLabel.setPosition(CentreX - labelWidth / 2.f, LabelTopInStake);
    else
        walletLabel.setPosition(walletRightEdge(wallet) - labelWidth, LabelTop);

    moneyText.setString(formatMoney(wallet));
    const sf::Vector2f label = walletLabel.getPosition();
    moneyText.setPosition(label.x + (labelWidth - moneyText.getLocalBounds().width) / 2.f,
                          label.y + MoneyBelowLabel);

    const sf::FloatRect log = logText.getLocalBounds();
    logText.setPosition(CentreX - log.width / 2.f, LogBottom - log.height - log.top);
}

bool Kartenwirt::buttonPicturesPainted() const {
    if (gameState == Stake)
        return m_riskyPicture.painted() && m_highPicture.painted() && m_normalPicture.painted();
    return !duringDeal() || m_passPicture.painted();
}

void Kartenwirt::draw(sf::RenderTarget& target) const {
    m_tablePicture.draw(target, m_background, m_backgroundBlend, m_table, tableShown());
    if (gameState == Result)
        target.draw(resultText);
    if (duringDeal())
        target.draw(m_passPicture);
    if (gameState == Stake) {
        target.draw(m_riskyPicture);
        target.draw(m_highPicture);
        target.draw(m_normalPicture);
    }
    if (duringDeal() && m_table.compiPassed)
        target.draw(compiPassText);
    target.draw(walletLabel);
    target.draw(logText);
    target.draw(moneyText);
}

} // namespace kartenwirt
