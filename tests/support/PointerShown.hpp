#pragma once

#include <optional>

// Whether the test display shows a pointer where the pointer is: true when the cursor it
// draws there has at least one pixel that is not see-through. A window that hides the cursor
// shows an empty one. Nothing when the display cannot say (no XFixes extension).
std::optional<bool> pointerShown();
