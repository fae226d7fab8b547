#pragma once

namespace kit {

// A whole number from lo to hi, both bounds included, drawn from the C library's generator
// (so srand() decides the sequence). When hi < lo there is no range to draw from and lo is
// returned without drawing.
int Random(int lo, int hi);

} // namespace kit
