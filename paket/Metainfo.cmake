# write_metainfo(<template> <output> <game> <homepage> <pictures>): a game's AppStream
# metainfo with the addresses that whoever builds it knows: the homepage, and the game's
# screenshot as <pictures>/<game in lower case>.png, the names tools/bilder.sh gives the
# pictures in doc/bilder/. An address left empty is left out, and the metainfo names the
# project (its developer_name) without one.
function(write_metainfo vorlage ausgabe spiel homepage bilder)
    set(adressen "")
    foreach(adresse homepage bilder)
        # An address goes into XML text.
        string(REPLACE "&" "&amp;" ${adresse} "${${adresse}}")
        string(REPLACE "<" "&lt;" ${adresse} "${${adresse}}")
        string(REPLACE ">" "&gt;" ${adresse} "${${adresse}}")
    endforeach()
    if(NOT homepage STREQUAL "")
        string(APPEND adressen "  <url type=\"homepage\">${homepage}</url>\n")
    endif()
    if(NOT bilder STREQUAL "")
        string(TOLOWER ${spiel} klein)
        string(REGEX REPLACE "/+$" "" bilder "${bilder}")
        string(APPEND adressen
               "  <screenshots>\n"
               "    <screenshot type=\"default\">\n"
               "      <caption>${spiel}</caption>\n"
               "      <image>${bilder}/${klein}.png</image>\n"
               "    </screenshot>\n"
               "  </screenshots>\n")
    endif()
    file(READ ${vorlage} text)
    string(REPLACE "  @SPIELE_ADRESSEN@\n" "${adressen}" text "${text}")
    # Written only when it changes, so an install does not see a new file each time.
    file(CONFIGURE OUTPUT ${ausgabe} CONTENT "${text}" @ONLY)
endfunction()
