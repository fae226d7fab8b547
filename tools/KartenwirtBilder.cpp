#include "KartenwirtBilder.hpp"

#include "Dateien.hpp"

namespace kartenwirt {

Leinwand tisch() {
    Leinwand bild(kTischBreite, kTischHoehe, rgb(20, 70, 40));
    return bild;
}

Leinwand rueckseite() {
    Leinwand bild(kKarteBreite, kKarteHoehe);
    bild.fuellen(rechteck(Bereich{0.f, 0.f, float(kKarteBreite), float(kKarteHoehe)}, 9.f),
                 rgb(250, 248, 240));
    bild.fuellen(rechteck(Bereich{7.f, 7.f, kKarteBreite - 7.f, kKarteHoehe - 7.f}, 5.f), rgb(120, 20, 30));
    return bild;
}

Leinwand karte(int rang, int farbe) {
    Leinwand bild(kKarteBreite, kKarteHoehe);
    bild.fuellen(rechteck(Bereich{0.f, 0.f, float(kKarteBreite), float(kKarteHoehe)}, 9.f),
                 rgb(250, 248, 240));
    const Farbe tinte = farbe >= 2 ? rgb(200, 20, 30) : rgb(20, 20, 20);
    for (int i = 0; i < rang; ++i)
        bild.fuellen(kreis(Punkt{30.f + (i % 3) * 30.f, 30.f + (i / 3) * 30.f}, 10.f), tinte);
    return bild;
}

Leinwand kartensatz() {
    Leinwand bild(kKarteBreite * kSpalten, kKarteHoehe * kReihen);
    for (unsigned farbe = 0; farbe < kReihen; ++farbe)
        for (unsigned rang = 1; rang <= kSpalten; ++rang)
            bild.auflegen(karte(static_cast<int>(rang), static_cast<int>(farbe)),
                          static_cast<int>((rang - 1) * kKarteBreite), static_cast<int>(farbe * kKarteHoehe));
    return bild;
}

bool bilderErzeugen(const std::string& datenOrdner) {
    const std::string ordner = datenOrdner + "/Kartenwirt/Grafik";
    return ordnerAnlegen(ordner) && tisch().speichern(ordner + "/Hintergrund.png") &&
           rueckseite().speichern(ordner + "/KarteHinten.png") &&
           kartensatz().speichern(ordner + "/Kartensatz.png");
}

} // namespace kartenwirt
