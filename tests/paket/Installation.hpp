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
    // stufe: the folder name below the temporary folder that DESTDIR points at.
    explicit Installation(const std::string& stufe = "stufe");
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    // The temporary folder, for the tests' own files (home folders and the like).
    const std::filesystem::path& ordner() const { return m_ordner; }
    // DESTDIR, and the installed /usr below it.
    std::filesystem::path stufe() const { return m_stufe; }
    std::filesystem::path usr() const { return m_stufe / "usr"; }
    std::filesystem::path daten() const { return usr() / "share/games/spielesammlung"; }
    // The launcher the player starts, e.g. starter("kartenwirt").
    std::string starter(const std::string& name) const { return (usr() / "games" / name).string(); }

    // Moves the whole staged tree to another DESTDIR, e.g. one with blanks in its path.
    void verschieben(const std::filesystem::path& neueStufe);

private:
    std::filesystem::path m_ordner;
    std::filesystem::path m_stufe;
};

// Everything below a folder as it stands: per path its kind, permissions, time of the last
// change, link target or content. Two equal pictures mean nothing was written, added,
// removed or touched.
using Bestand = std::map<std::string, std::string>;
Bestand bestandAufnehmen(const std::filesystem::path& ordner);

std::string dateiInhalt(const std::filesystem::path& pfad);
void dateiSchreiben(const std::filesystem::path& pfad, const std::string& inhalt);

// The value of a key in a desktop entry, as written; empty when the entry has no such key.
std::string desktopEintrag(const std::string& datei, const std::string& schluessel);

// Output of a shell command (standard output and error), and whether it succeeded.
std::pair<bool, std::string> ausgabe(const std::string& befehl);

// A word for the shell, in single quotes.
std::string inAnfuehrung(const std::string& text);
