// Arbitrary bytes as one reader's file (PROMISES names its check, see ziele/CMakeLists.txt):
// the reader must neither crash nor break its promises (Zusagen.hpp).
#include "Promises.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken = PROMISES(std::string(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "broken promise: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
