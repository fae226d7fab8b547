# How an installed game is laid out (below CMAKE_INSTALL_PREFIX, /usr for the package):
#   games/<game>                          the launcher the player starts (lower-case name)
#   lib/games/spielesammlung/<Game>       the program itself
#   share/games/spielesammlung/           the read-only data: <Game>/..., Fonts/
#   share/applications, share/metainfo    the desktop entry and AppStream metainfo
#   share/icons/hicolor/<N>x<N>/apps      the icons the generator drew
#   share/icons/hicolor/scalable/apps     their scalable twins (SVG)
#   share/games/spielesammlung/Symbole/   links to the icons the windows show
#   share/man/man6, share/man/de/man6     the manual pages, in English and in German
#   share/doc/spielesammlung/copyright    who made what, under which licence
# The program reads and writes "../../Daten/<Game>/" from its working directory; the launcher
# gives it a per-user tree where that resolves (see paket/starter.sh.in).
set(SPIELE_STARTERDIR games CACHE STRING "Launchers, below the install prefix")
set(SPIELE_PROGRAMMDIR lib/games/spielesammlung CACHE STRING "Programs, below the install prefix")
set(SPIELE_DATENDIR share/games/spielesammlung CACHE STRING "Read-only game data, below the install prefix")
# One project namespace for the desktop ids, icon names and metainfo ids.
set(SPIELE_ID_PRAEFIX de.spielesammlung)
set(SPIELE_SYMBOLGROESSEN 48 64 128 256)
set(SPIELE_FENSTERSYMBOLGROESSE 64) # the one a window shows (common/WindowIcon.hpp)
set(_spiele_paket_dir ${CMAKE_CURRENT_LIST_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/Metainfo.cmake)

# Addresses that only whoever builds the collection knows (debian/rules passes them on); none
# is assumed.
set(SPIELE_HOMEPAGE "" CACHE STRING "The project's homepage, for the metainfo; empty: none")
set(SPIELE_BILDER "" CACHE STRING "The web folder holding doc/bilder/<game>.png, for the metainfo; empty: none")

# install_game(<target>): installs the game <target> (its program, a launcher named
# after it in lower case, its desktop entry, metainfo, icons and manual pages). The game's
# data comes with the data folder as a whole (paket/CMakeLists.txt).
function(install_game spiel)
    string(TOLOWER ${spiel} starter)
    set(id ${SPIELE_ID_PRAEFIX}.${spiel})

    install(TARGETS ${spiel} RUNTIME DESTINATION ${SPIELE_PROGRAMMDIR})
    # A sanitizer build's programs need the helper library beside them (paket/CMakeLists.txt
    # installs it), so the install tests can run them too.
    if(TARGET KeepLibrariesLoaded)
        set_target_properties(${spiel} PROPERTIES INSTALL_RPATH "$ORIGIN")
    endif()

    # The launcher finds the program and the data relative to where it lies, so a staged
    # install (DESTDIR) or another prefix works the same.
    set(SPIEL ${spiel})
    file(RELATIVE_PATH PROGRAMM_VON_STARTER /${SPIELE_STARTERDIR} /${SPIELE_PROGRAMMDIR}/${spiel})
    file(RELATIVE_PATH DATEN_VON_STARTER /${SPIELE_STARTERDIR} /${SPIELE_DATENDIR})
    configure_file(${_spiele_paket_dir}/starter.sh.in ${CMAKE_BINARY_DIR}/paket/${starter} @ONLY)
    install(PROGRAMS ${CMAKE_BINARY_DIR}/paket/${starter} DESTINATION ${SPIELE_STARTERDIR})

    install(FILES ${_spiele_paket_dir}/${id}.desktop DESTINATION share/applications)
    write_metainfo(${_spiele_paket_dir}/${id}.metainfo.xml.in ${CMAKE_BINARY_DIR}/paket/${id}.metainfo.xml
                       ${spiel} "${SPIELE_HOMEPAGE}" "${SPIELE_BILDER}")
    install(FILES ${CMAKE_BINARY_DIR}/paket/${id}.metainfo.xml DESTINATION share/metainfo)
    # Its manual page, in English and in German.
    install(FILES ${_spiele_paket_dir}/man/${starter}.6 DESTINATION share/man/man6)
    install(FILES ${_spiele_paket_dir}/man/de/${starter}.6 DESTINATION share/man/de/man6)
    foreach(groesse IN LISTS SPIELE_SYMBOLGROESSEN)
        install(FILES ${PROJECT_SOURCE_DIR}/Daten/Symbole/${spiel}-${groesse}.png
                DESTINATION share/icons/hicolor/${groesse}x${groesse}/apps
                RENAME ${id}.png)
    endforeach()
    install(FILES ${PROJECT_SOURCE_DIR}/Daten/Symbole/${spiel}.svg DESTINATION share/icons/hicolor/scalable/apps
            RENAME ${id}.svg)
    # The window's own icon (common/WindowIcon) is read from "Symbole/" beside the game's data
    # folder: there the installed data holds a link to the same picture in the icon theme.
    set(fenstersymbol ${SPIELE_FENSTERSYMBOLGROESSE}x${SPIELE_FENSTERSYMBOLGROESSE})
    file(RELATIVE_PATH ziel /${SPIELE_DATENDIR}/Symbole /share/icons/hicolor/${fenstersymbol}/apps/${id}.png)
    set(link ${CMAKE_BINARY_DIR}/paket/Symbole/${spiel}-${SPIELE_FENSTERSYMBOLGROESSE}.png)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/paket/Symbole)
    file(CREATE_LINK ${ziel} ${link} SYMBOLIC)
    install(FILES ${link} DESTINATION ${SPIELE_DATENDIR}/Symbole)
endfunction()
