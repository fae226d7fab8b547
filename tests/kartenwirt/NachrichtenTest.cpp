#include "Nachrichten.hpp"
#include "Spielstand.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kartenwirt {

namespace {

const std::string Greeting = "\nSie treffen sich mit Ihrem Freund Compi in einer Kneipe,\n"
                             "          um dort gegeneinander Kartenwirt zu spielen.";
const std::string Cigarettes = "Ihre Schachtel Zigarretten ist aufge(b)raucht.\n"
                               "    Gefangen in Ihrer Sucht kaufen Sie sich eine Neue für 5 EUR";

struct TrimCase {
    const char* what;
    std::string before;
    std::string after;
};

TEST(KartenwirtTrimmedLog, TheOldestLineLeavesAndAMultiLineMessageGoesWhole) {
    const TrimCase cases[] = {
        {"the greeting goes at the first trim", Greeting, ""},
        {"a leading line break is all that goes", "\nBier\nEinsatz", "Bier\nEinsatz"},
        {"the oldest line goes", "Bier\nEinsatz", "Einsatz"},
        {"a single line goes", "Einsatz", ""},
        {"an empty log stays empty", "", ""},
        {"a trailing line break leaves nothing", "Bier\n", ""},
        {"older lines go with a multi-line message", "\nBier\nEinsatz\n" + Cigarettes, ""},
        {"newer lines stay after a multi-line message", "\nEinsatz\n" + Cigarettes + "\nBier", "Bier"},
    };
    for (const TrimCase& c : cases)
        EXPECT_EQ(trimmedLog(c.before), c.after) << c.what;
}

class KartenwirtMessageLog : public testing::Test {
protected:
    void SetUp() override { resetGameState(); }
};

TEST_F(KartenwirtMessageLog, AppendingStartsEachMessageOnANewLine) {
    appendLog("Sie bestellen sich ein neues Bier (2 EUR)");
    appendLog("Neues Spiel gestartet. Einsatz: 50 ct");
    EXPECT_EQ(logText.getString().toAnsiString(),
              "\nSie bestellen sich ein neues Bier (2 EUR)\nNeues Spiel gestartet. Einsatz: 50 ct");
}

TEST_F(KartenwirtMessageLog, UmlautsSurviveAppendingAndTrimming) {
    appendLog("Erste Zeile");
    appendLog("Ihnen fehlt Geld. Weiß der Himmel, wo es hin ist");
    appendLog("Gefangen in Ihrer Sucht kaufen Sie sich eine Neue für 5 EUR");
    const sf::String sharpS(static_cast<sf::Uint32>(0xDF));  // ß
    const sf::String uUmlaut(static_cast<sf::Uint32>(0xFC)); // ü
    EXPECT_NE(logText.getString().find(sharpS), sf::String::InvalidPos);
    EXPECT_NE(logText.getString().find(uUmlaut), sf::String::InvalidPos);

    trimLog(); // only the leading line break goes
    trimLog(); // "Erste Zeile" goes
    const std::basic_string<sf::Uint8> bytes = logText.getString().toUtf8();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "Ihnen fehlt Geld. Weiß der Himmel, wo es hin ist\n"
              "Gefangen in Ihrer Sucht kaufen Sie sich eine Neue für 5 EUR");
}

} // namespace

} // namespace kartenwirt
