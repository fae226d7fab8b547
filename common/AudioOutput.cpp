#include "AudioOutput.hpp"

#include <AL/alc.h>

#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool defaultOutputOpens() {
    const pid_t child = ::fork();
    if (child < 0)
        return true; // cannot tell: leave OpenAL as it is
    if (child == 0) {
        // The child only answers by its exit status; its complaints are not the player's business.
        const int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            ::dup2(devNull, STDOUT_FILENO);
            ::dup2(devNull, STDERR_FILENO);
        }
        ALCdevice* device = alcOpenDevice(nullptr);
        ::_exit(device ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

void ensureAudioOutput() {
    static const bool chosen = [] {
        if (!defaultOutputOpens()) {
            ::setenv("ALSOFT_DRIVERS", "null", 1);
            std::cerr << "No sound device found: playing without sound" << std::endl;
        }
        return true;
    }();
    (void)chosen;
}
