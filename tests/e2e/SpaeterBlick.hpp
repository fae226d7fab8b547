#pragma once

// What the library writes when it has looked at its working folder at the program's end.
inline constexpr const char* kLookedAtTheEnd = "looked at the folder at the end";

// Only there so that a program linked with the library keeps it: true.
bool lateLook();
