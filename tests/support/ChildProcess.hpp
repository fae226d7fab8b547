#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

// Runs a piece of the games' code in a child process of its own, for what a test cannot do to
// itself: a disk that takes no more bytes (a file size limit of 0, so every write of a byte
// fails as on a full disk, for root too), or the player as another user than root (so that a
// file of mode 000 truly cannot be read). What the code says on standard error is caught.
class ChildProcess {
public:
    struct Options {
        bool diskFull = false;
        bool asPlayer = false; // as player() when the test runs as root
    };
    struct Result {
        int code = -1;      // the body's answer, or -1 when the child did not end by itself
        std::string errors; // its standard error
    };

    // body's answer (0..255) becomes the child's exit status.
    static Result run(const std::function<int()>& body, const Options& options);

    // The user the player is: the test's own, or "nobody" for a test that runs as root. Files
    // a test prepares for asPlayer belong to this user (own() hands them over).
    static uid_t player();
    static gid_t playersGroup();
    static void own(const std::string& path);
};
