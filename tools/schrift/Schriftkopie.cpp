#include "Schriftkopie.hpp"

#include "Dateien.hpp"
#include "Quellen.hpp"

#include <iostream>

bool schriftKopieren(const std::string& datenOrdner) {
    std::string schrift, urheber, lizenz;
    if (!dateiLesen(kSchriftNormal, schrift) || !dateiLesen(kSchriftUrheber, urheber) ||
        !dateiLesen(kApacheLizenz, lizenz)) {
        std::cerr << "fonts-open-sans fehlt (" << kSchriftNormal << ")\n";
        return false;
    }
    const std::string ordner = datenOrdner + "/Fonts";
    const std::string herkunft =
        "Fonts/sansation.ttf is " + kSchriftNormal +
        " from the Debian package fonts-open-sans (Open Sans, Apache License 2.0).\n";
    return ordnerAnlegen(ordner) && textSchreiben(ordner + "/sansation.ttf", schrift) &&
           textSchreiben(ordner + "/LICENSE", herkunft + "\n" + urheber + "\n" + lizenz);
}
