#include "Random.hpp"

#include <cstdlib>

namespace kit {

int Random(int lo, int hi) {
    if (hi < lo)
        return lo;
    // In long long, so that a range as wide as int itself cannot overflow.
    const long long span = static_cast<long long>(hi) - lo + 1;
    return static_cast<int>(lo + std::rand() % span);
}

} // namespace kit
