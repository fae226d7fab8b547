#include "Klangfarbe.hpp"

Klangfarbe Klangfarbe::celesta() {
    Klangfarbe f;
    f.teiltoene = {{1.0, 1.0, 1.4}, {2.0, 0.35, 0.6}, {3.0, 0.14, 0.3}, {4.0, 0.12, 0.2}, {6.0, 0.04, 0.08}};
    f.anschlag = 0.005;
    f.ausklang = 0.18;
    f.verstimmung = 2.0;
    f.hoehenDaempfung = 0.5;
    return f;
}

Klangfarbe Klangfarbe::glocke() {
    Klangfarbe f;
    f.teiltoene = {{1.0, 1.0, 2.2}, {2.76, 0.3, 0.6}, {5.40, 0.08, 0.15}, {8.93, 0.03, 0.05}};
    f.anschlag = 0.005;
    f.ausklang = 0.6;
    f.verstimmung = 1.0;
    f.hoehenDaempfung = 0.4;
    return f;
}

Klangfarbe Klangfarbe::epiano() {
    Klangfarbe f;
    f.teiltoene = {{1.0, 1.0, 2.0}, {2.0, 0.3, 0.8}, {3.0, 0.1, 0.4}, {7.0, 0.06, 0.05}};
    f.anschlag = 0.006;
    f.ausklang = 0.2;
    f.verstimmung = 3.0;
    f.hoehenDaempfung = 0.3;
    return f;
}

Klangfarbe Klangfarbe::orgel() {
    Klangfarbe f;
    f.teiltoene = {{1.0, 1.0, 0.0}, {2.0, 0.40, 0.0}, {3.0, 0.12, 0.0}, {4.0, 0.06, 0.0}};
    f.anschlag = 0.09;
    f.ausklang = 0.3;
    f.verstimmung = 5.0;
    return f;
}

Klangfarbe Klangfarbe::bass() {
    Klangfarbe f;
    f.teiltoene = {{1.0, 1.0, 1.6}, {2.0, 0.45, 0.6}, {3.0, 0.12, 0.3}};
    f.anschlag = 0.008;
    f.ausklang = 0.12;
    f.verstimmung = 0.0;
    return f;
}
