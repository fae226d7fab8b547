#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kit {

// Reads a file the games depend on only if it is a regular file. A named pipe in a file's
// place would block the open for ever, and a folder or a device would reach a decoder that
// may never come back; either is taken as a file that cannot be read. The file is opened
// without blocking and asked on its open descriptor what it is, so nothing can be put in its
// place between the look and the read.
class RegularFile {
public:
    struct Contents {
        bool read = false;    // bytes hold what the file holds (or its head)
        bool missing = false; // there is no file of that name (a save not yet made)
        std::string bytes;
        std::string problem; // why not, in words for the player's terminal
    };

    // The whole file, if it is a regular file of at most largest bytes.
    static Contents read(const std::string& path, std::uintmax_t largest);

    // At most its first count bytes, if it is a regular file of any size.
    static Contents readHead(const std::string& path, std::size_t count);
};

} // namespace kit
