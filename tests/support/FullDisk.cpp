#include "FullDisk.hpp"

#include <cstdlib>

FullDisk::FullDisk() {
    getrlimit(RLIMIT_FSIZE, &m_before);
    m_signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, m_before.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &none) != 0)
        std::abort();
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_signalBefore);
}
