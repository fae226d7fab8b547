// The farewell probe: a program that does nothing but end, while its library (SpaeterBlick)
// looks at a file as the libraries are unloaded.
#include "SpaeterBlick.hpp"

int main() {
    return lateLook() ? 0 : 1;
}
