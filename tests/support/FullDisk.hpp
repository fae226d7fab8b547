#pragma once

#include <sys/resource.h>

#include <csignal>

// While one lives, the process writes no byte more into any file, as on a full disk, for root
// too: a file size limit of 0, under which a write fails with EFBIG (the signal that would end
// the process is ignored meanwhile). Pipes and terminals are not files: what is said on
// standard error still arrives there.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_before{};
    void (*m_signalBefore)(int) = SIG_DFL;
};
