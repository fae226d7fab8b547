#pragma once

#include <locale>
#include <string>

namespace kartenwirt {

// An amount of euros as the pub shows it: "50 ct" under one euro, "10,- EUR" for whole
// euros, "3,33 EUR" otherwise. Digits, decimal separator and grouping follow the player's
// regional settings.
std::string formatMoney(float euros);

// The same in a given locale.
std::string formatMoney(float euros, const std::locale& locale);

// The locale of that name, or the classic one when the system does not have it installed
// (an environment may name a locale that is not there; the game then still counts money).
std::locale localeOrClassic(const char* name);

} // namespace kartenwirt
