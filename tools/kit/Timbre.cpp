#include "Timbre.hpp"

Timbre Timbre::celesta() {
    Timbre f;
    f.partials = {{1.0, 1.0, 1.4}, {2.0, 0.35, 0.6}, {3.0, 0.14, 0.3}, {4.0, 0.12, 0.2}, {6.0, 0.04, 0.08}};
    f.attack = 0.005;
    f.release = 0.18;
    f.detune = 2.0;
    f.highDamping = 0.5;
    return f;
}

Timbre Timbre::bell() {
    Timbre f;
    f.partials = {{1.0, 1.0, 2.2}, {2.76, 0.3, 0.6}, {5.40, 0.08, 0.15}, {8.93, 0.03, 0.05}};
    f.attack = 0.005;
    f.release = 0.6;
    f.detune = 1.0;
    f.highDamping = 0.4;
    return f;
}

Timbre Timbre::epiano() {
    Timbre f;
    f.partials = {{1.0, 1.0, 2.0}, {2.0, 0.3, 0.8}, {3.0, 0.1, 0.4}, {7.0, 0.06, 0.05}};
    f.attack = 0.006;
    f.release = 0.2;
    f.detune = 3.0;
    f.highDamping = 0.3;
    return f;
}

Timbre Timbre::organ() {
    Timbre f;
    f.partials = {{1.0, 1.0, 0.0}, {2.0, 0.40, 0.0}, {3.0, 0.12, 0.0}, {4.0, 0.06, 0.0}};
    f.attack = 0.09;
    f.release = 0.3;
    f.detune = 5.0;
    return f;
}

Timbre Timbre::bass() {
    Timbre f;
    f.partials = {{1.0, 1.0, 1.6}, {2.0, 0.45, 0.6}, {3.0, 0.12, 0.3}};
    f.attack = 0.008;
    f.release = 0.12;
    f.detune = 0.0;
    return f;
}
