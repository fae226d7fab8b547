#include "Geld.hpp"
#include "Kneipe.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <locale>
#include <string>

namespace kartenwirt {

namespace {

// A decimal comma and dotted thousands, as German regional settings have them, without
// needing that locale installed.
struct GermanDigits : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

std::locale german() {
    return std::locale(std::locale::classic(), new GermanDigits);
}

struct MoneyCase {
    float euros;
    const char* shown;
};

TEST(KartenwirtFormatMoney, ShowsCentsWholeEurosAndDecimalsUnderGermanSettings) {
    const MoneyCase cases[] = {
        {0.5f, "50 ct"},       {-0.25f, "-25 ct"},  {0.f, "0 ct"},
        {-0.004f, "0 ct"}, // no "-0 ct" for a crumb below zero
        {0.999f, "100 ct"},    {10.f, "10,- EUR"},  {2.9999998f, "3,- EUR"},
        {1.f, "1,- EUR"},      {-1.f, "-1,- EUR"},  {8.f, "8,- EUR"},
        {3.33f, "3,33 EUR"},   {6.67f, "6,67 EUR"}, {-2.5f, "-2,50 EUR"},
        {1.01f, "1,01 EUR"}, // a found cent shows, it is not rounded away
        {10.01f, "10,01 EUR"}, {9.99f, "9,99 EUR"}, {1234.5f, "1.234,50 EUR"},
    };
    const std::locale locale = german();
    for (const MoneyCase& c : cases)
        EXPECT_EQ(formatMoney(c.euros, locale), c.shown) << "for " << c.euros;
}

TEST(KartenwirtFormatMoney, ShowsEveryCoinThatCanBeFound) {
    const char* const shown[] = {"1 ct", "2 ct", "5 ct", "10 ct", "20 ct", "50 ct", "1,- EUR", "2,- EUR"};
    const std::locale locale = german();
    for (int index = 0; index < 8; ++index)
        EXPECT_EQ(formatMoney(foundAmount(index), locale), shown[index]) << "coin " << index;
}

TEST(KartenwirtFormatMoney, UsesAPointUnderTheClassicLocale) {
    EXPECT_EQ(formatMoney(3.33f, std::locale::classic()), "3.33 EUR");
    EXPECT_EQ(formatMoney(-2.5f, std::locale::classic()), "-2.50 EUR");
}

TEST(KartenwirtFormatMoney, FallsBackToTheClassicLocaleForOneThatIsNotInstalled) {
    EXPECT_EQ(localeOrClassic("xx_NIRGENDWO.UTF-8").name(), std::locale::classic().name());
}

// The default locale is built once per run, so this runs in a fresh copy of the program
// whose environment names a locale the system does not have.
TEST(KartenwirtFormatMoneyDeathTest, KeepsCountingWhenTheEnvironmentNamesAMissingLocale) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("LC_ALL", "xx_NIRGENDWO.UTF-8", 1);
            std::exit(formatMoney(3.33f) == "3.33 EUR" ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace

} // namespace kartenwirt
