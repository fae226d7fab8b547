#include "Resourcemanager.hpp"

using namespace kit;

// The kit's tests run from <build>/bin; the font lies at ../../Daten/Fonts/sansation.ttf, which
// "../Fonts/sansation.ttf" reaches from any existing folder beside Fonts/.
Resourcemanager& kit::resources() {
    static Resourcemanager cache("../../Daten/Fonts/");
    return cache;
}
