#include "Dateien.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

bool ordnerAnlegen(const std::string& pfad) {
    std::error_code fehler;
    std::filesystem::create_directories(pfad, fehler);
    return std::filesystem::is_directory(pfad, fehler);
}

bool dateiLesen(const std::string& pfad, std::string& inhalt) {
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein)
        return false;
    std::ostringstream puffer;
    puffer << ein.rdbuf();
    inhalt = puffer.str();
    return static_cast<bool>(ein) || ein.eof();
}

std::string zwischenname(const std::string& pfad) {
    const std::filesystem::path p(pfad);
    return (p.parent_path() / (p.stem().string() + ".neu" + p.extension().string())).string();
}

bool ersetzen(const std::string& fertig, const std::string& ziel) {
    std::error_code fehler;
    std::filesystem::rename(fertig, ziel, fehler);
    if (fehler) {
        std::remove(fertig.c_str());
        return false;
    }
    return true;
}

bool textSchreiben(const std::string& pfad, const std::string& inhalt) {
    const std::string neu = zwischenname(pfad);
    {
        std::ofstream aus(neu, std::ios::binary | std::ios::trunc);
        aus << inhalt;
        aus.flush();
        if (!aus) {
            std::remove(neu.c_str());
            return false;
        }
    }
    return ersetzen(neu, pfad);
}
