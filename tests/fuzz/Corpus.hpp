#pragma once

// The inputs of one reader's fuzz corpus, and files of a test's own for the readers that open
// a path.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace corpus {
namespace fs = std::filesystem;

// The inputs of one reader: tests/fuzz/<reader>/korpus/ and tests/fuzz/<reader>/funde/.
inline std::vector<std::pair<std::string, std::string>> inputs(const std::string& reader) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const char* folder : {"korpus", "funde"}) {
        const fs::path dir = fs::path(FUZZ_DIR) / reader / folder;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream file(entry.path(), std::ios::binary);
            found.emplace_back(std::string(folder) + "/" + entry.path().filename().string(),
                               std::string(std::istreambuf_iterator<char>(file), {}));
        }
    }
    return found;
}

// A file of the test's own, for the readers that open a path.
class TempFile {
public:
    explicit TempFile(const std::string& bytes) {
        char name[] = "/tmp/leser-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0)
            close(fd);
        m_path = name;
        std::ofstream(m_path, std::ios::binary) << bytes;
    }
    ~TempFile() { fs::remove(m_path); }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
} // namespace corpus
