#include "Installation.hpp"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Runs a command (a shell line) and throws with its output when it fails.
void execute(const std::string& command) {
    const auto [ok, text] = output(command);
    if (!ok)
        throw std::runtime_error("failed: " + command + "\n" + text);
}

} // namespace

std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

Installation::Installation(const std::string& stage) {
    std::string pattern = (fs::temp_directory_path() / "installiert-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder: " + std::string(std::strerror(errno)));
    m_folder = pattern;
    m_stage = m_folder / stage;
    execute("DESTDIR=" + quoted(m_stage.string()) + " " + quoted(CMAKE_COMMAND) + " --install " +
            quoted(TEST_BUILD_DIR) + " --prefix /usr");
}

Installation::~Installation() {
    std::error_code ignored;
    // A test may have left parts read-only.
    for (auto it = fs::recursive_directory_iterator(m_folder, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored))
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(m_folder, ignored);
}

void Installation::move(const fs::path& newStage) {
    fs::create_directories(newStage.parent_path());
    fs::rename(m_stage, newStage);
    m_stage = newStage;
}

Inventory takeInventory(const fs::path& folder) {
    Inventory inventory;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat s {};
        if (lstat(entry.path().c_str(), &s) != 0)
            throw std::runtime_error("cannot look at " + entry.path().string());
        std::ostringstream picture;
        picture << std::oct << s.st_mode << std::dec << ' ' << s.st_mtim.tv_sec << '.' << s.st_mtim.tv_nsec
                << ' ';
        if (entry.is_symlink())
            picture << "-> " << fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            picture << fileContent(entry.path());
        inventory[entry.path().lexically_relative(folder).string()] = picture.str();
    }
    return inventory;
}

std::string fileContent(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string desktopEntry(const std::string& file, const std::string& key) {
    const std::string needle = "\n" + key + "=";
    const std::size_t at = ("\n" + file).find(needle);
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + needle.size() - 1;
    return file.substr(start, file.find('\n', start) - start);
}

std::pair<bool, std::string> output(const std::string& command) {
    std::string text;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return {false, text};
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        text += buffer;
    const int status = pclose(pipe);
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, text};
}
