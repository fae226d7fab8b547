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
void ausfuehren(const std::string& befehl) {
    const auto [gut, text] = ausgabe(befehl);
    if (!gut)
        throw std::runtime_error("failed: " + befehl + "\n" + text);
}

} // namespace

std::string inAnfuehrung(const std::string& text) {
    std::string ergebnis = "'";
    for (char c : text)
        ergebnis += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return ergebnis + "'";
}

Installation::Installation(const std::string& stufe) {
    std::string muster = (fs::temp_directory_path() / "installiert-XXXXXX").string();
    if (mkdtemp(muster.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder: " + std::string(std::strerror(errno)));
    m_ordner = muster;
    m_stufe = m_ordner / stufe;
    ausfuehren("DESTDIR=" + inAnfuehrung(m_stufe.string()) + " " + inAnfuehrung(CMAKE_COMMAND) +
               " --install " + inAnfuehrung(TEST_BUILD_DIR) + " --prefix /usr");
}

Installation::~Installation() {
    std::error_code egal;
    // A test may have left parts read-only.
    for (auto it = fs::recursive_directory_iterator(m_ordner, egal); it != fs::recursive_directory_iterator();
         it.increment(egal))
        if (it->is_directory(egal) && !it->is_symlink(egal))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, egal);
    fs::remove_all(m_ordner, egal);
}

void Installation::verschieben(const fs::path& neueStufe) {
    fs::create_directories(neueStufe.parent_path());
    fs::rename(m_stufe, neueStufe);
    m_stufe = neueStufe;
}

Bestand bestandAufnehmen(const fs::path& ordner) {
    Bestand bestand;
    for (const auto& eintrag : fs::recursive_directory_iterator(ordner)) {
        struct stat s {};
        if (lstat(eintrag.path().c_str(), &s) != 0)
            throw std::runtime_error("cannot look at " + eintrag.path().string());
        std::ostringstream bild;
        bild << std::oct << s.st_mode << std::dec << ' ' << s.st_mtim.tv_sec << '.' << s.st_mtim.tv_nsec
             << ' ';
        if (eintrag.is_symlink())
            bild << "-> " << fs::read_symlink(eintrag.path()).string();
        else if (eintrag.is_regular_file())
            bild << dateiInhalt(eintrag.path());
        bestand[eintrag.path().lexically_relative(ordner).string()] = bild.str();
    }
    return bestand;
}

std::string dateiInhalt(const fs::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

void dateiSchreiben(const fs::path& pfad, const std::string& inhalt) {
    fs::create_directories(pfad.parent_path());
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus << inhalt;
    if (!aus)
        throw std::runtime_error("cannot write " + pfad.string());
}

std::string desktopEintrag(const std::string& datei, const std::string& schluessel) {
    const std::string suche = "\n" + schluessel + "=";
    const std::size_t an = ("\n" + datei).find(suche);
    if (an == std::string::npos)
        return {};
    const std::size_t anfang = an + suche.size() - 1;
    return datei.substr(anfang, datei.find('\n', anfang) - anfang);
}

std::pair<bool, std::string> ausgabe(const std::string& befehl) {
    std::string text;
    FILE* rohr = popen((befehl + " 2>&1").c_str(), "r");
    if (rohr == nullptr)
        return {false, text};
    char puffer[512];
    while (std::fgets(puffer, sizeof puffer, rohr) != nullptr)
        text += puffer;
    const int status = pclose(rohr);
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, text};
}
