#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

// A staged install of the collection, made by `cmake --install` of this build with DESTDIR,
// in a temporary folder of its own that goes away with the object. The prefix is /usr, as
// in the package.
class Installation {
public:
    // stage: the folder name below the temporary folder that DESTDIR points at.
    explicit Installation(const std::string& stage = "stufe");
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    // The temporary folder, for the tests' own files (home folders and the like).
    const std::filesystem::path& folder() const { return m_folder; }
    // DESTDIR, and the installed /usr below it.
    std::filesystem::path stage() const { return m_stage; }
    std::filesystem::path usr() const { return m_stage / "usr"; }
    std::filesystem::path data() const { return usr() / "share/games/spielesammlung"; }
    // The launcher the player starts, e.g. starter("kartenwirt").
    std::string starter(const std::string& name) const { return (usr() / "games" / name).string(); }

    // Moves the whole staged tree to another DESTDIR, e.g. one with blanks in its path.
    void move(const std::filesystem::path& newStage);

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_stage;
};

// Everything below a folder as it stands: per path its kind, permissions, time of the last
// change, link target or content. Two equal pictures mean nothing was written, added,
// removed or touched.
using Inventory = std::map<std::string, std::string>;
Inventory takeInventory(const std::filesystem::path& folder);

std::string fileContent(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& content);

// The value of a key in a desktop entry, as written; empty when the entry has no such key.
std::string desktopEntry(const std::string& file, const std::string& key);

// Output of a shell command (standard output and error), and whether it succeeded.
std::pair<bool, std::string> output(const std::string& command);

// A word for the shell, in single quotes.
std::string quoted(const std::string& text);
