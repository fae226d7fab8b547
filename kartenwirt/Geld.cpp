#include "Geld.hpp"

#include <cmath>
#include <ios>
#include <sstream>
#include <stdexcept>

namespace kartenwirt {

namespace {
constexpr float CentsPerEuro = 100.f;
// An amount that rounds to whole cents as a whole number of euros is shown as "n,- EUR";
// the half cent absorbs what float arithmetic leaves over (2.9999998 is 3 euros) without
// hiding a real cent (10.01 stays 10,01 EUR).
constexpr float WholeEuroTolerance = 0.005f;
} // namespace

std::locale localeOrClassic(const char* name) {
    try {
        return std::locale(name);
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

std::string formatMoney(float euros) {
    static const std::locale userLocale = localeOrClassic("");
    return formatMoney(euros, userLocale);
}

std::string formatMoney(float euros, const std::locale& locale) {
    std::ostringstream out;
    out.imbue(locale);
    if (-1.f < euros && euros < 1.f) {
        out << static_cast<int>(std::roundf(euros * CentsPerEuro)) << " ct";
        return out.str();
    }
    const float whole = std::roundf(euros);
    if (std::fabs(euros - whole) < WholeEuroTolerance) {
        out << static_cast<long long>(whole) << ",- EUR";
        return out.str();
    }
    out << std::fixed;
    out.precision(2);
    out << euros << " EUR";
    return out.str();
}

} // namespace kartenwirt
