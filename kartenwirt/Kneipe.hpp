#pragma once

namespace kartenwirt {

// The pub around the table: a beer every eighty seconds or so, one packet of cigarettes in
// the evening, a coin found on the way and, rarely, money that has simply gone. Each step
// runs once per frame, in every phase; the seconds come from the pub's clocks.

// The coin found after a beer or the cigarettes, by index 0..7 (1 ct up to 2 euros).
float foundAmount(int index);

// A beer when its time has come (the threshold is drawn anew each frame).
void orderBeer(float secondsSinceLastBeer);

// The evening's one packet of cigarettes, when its time has come.
void buyCigarettes(float secondsSinceStart);

// How much goes missing from a wallet: between 50 cents and half of it, in whole cents.
float missingAmount(float wallet);

// One chance in 20001 per frame that money goes missing.
void loseMoney();

} // namespace kartenwirt
