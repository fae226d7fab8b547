// A library that looks at a file while its program ends, after main has returned and while
// the libraries are being unloaded, as the sanitizers' leak check does when it names the
// libraries of what it found. Faked time's own library is unloaded before the program's
// other libraries, so this is a look it must survive.
#include "SpaeterBlick.hpp"

#include <sys/stat.h>

#include <cstdio>

namespace {

__attribute__((destructor)) void lookAtTheFolderAtTheEnd() {
    struct stat folder {};
    const bool seen = lstat(".", &folder) == 0;
    std::printf(seen ? "%s\n" : "the folder could not be seen at the end\n", kLookedAtTheEnd);
    std::fflush(stdout);
}

} // namespace

bool lateLook() {
    return true;
}
