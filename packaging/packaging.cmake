# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build folder configured with CMAKE_INSTALL_PREFIX=/usr
# makes stakko_<version>_amd64.deb from what `cmake --install` puts there, with its dependencies
# found by dpkg-shlibdeps.
include(GNUInstallDirs)

set(STAKKO_PACKAGE_MAINTAINER "Stakko developers <games@venmoor.com>" CACHE STRING
    "Maintainer named in the Debian package")

# The documents Debian asks of every package: the copyright file in Debian's machine-readable
# format (the game is under the GPL, version 3 or later), the changelog compressed.
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/stakko)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright DESTINATION ${docdir})
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND ${GZIP} -9n -c ${CMAKE_CURRENT_LIST_DIR}/changelog > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
    VERBATIM)
add_custom_target(stakko_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${docdir})

# Debian keeps games in /usr/games: the package is made from a build configured with
# CMAKE_INSTALL_BINDIR=games, which installs the program there and nothing in /usr/bin (the
# program finds its modules, help and translations relative to wherever it is installed). CPack
# refuses to package a program installed anywhere else.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/packaging/games_check.cmake
    CONTENT [[if(NOT EXISTS "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games/stakko")
    message(FATAL_ERROR "the package holds no /usr/games/stakko: configure its build with "
        "-DCMAKE_INSTALL_BINDIR=games (not @CMAKE_INSTALL_BINDIR@)")
endif()
]] @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/packaging/games_check.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME stakko)
set(CPACK_PACKAGE_VERSION ${STAKKO_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR Venmoor)
set(CPACK_PACKAGE_CONTACT ${STAKKO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${STAKKO_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${STAKKO_GAMES_PAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The layout is drawn for Tahoma's metrics, which the game reads from Wine's font files. A
# Wayland desktop without X11 support runs the game on Qt's Wayland platform. Qt's own
# translations give the standard buttons of the message boxes in the player's language; without
# them those buttons are in English. SDL is only for pads: the game runs without it, so it is
# recommended, and dpkg-shlibdeps, which would make the gamepad module's library a dependency,
# leaves it out (CPack runs it through a script that says so, named in the project file CPack
# reads).
set(STAKKO_SDL_PACKAGE libsdl2-2.0-0)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, ${STAKKO_SDL_PACKAGE}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/packaging/shlibdeps.sh
    CONTENT "#!/bin/sh\nexec dpkg-shlibdeps -x${STAKKO_SDL_PACKAGE} \"$@\"\n")
file(CHMOD ${CMAKE_BINARY_DIR}/packaging/shlibdeps.sh
    PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/packaging/cpack_project.cmake
    CONTENT "set(SHLIBDEPS_EXECUTABLE ${CMAKE_BINARY_DIR}/packaging/shlibdeps.sh CACHE FILEPATH \"\")\n")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/packaging/cpack_project.cmake)
# CPack indents the lines after the first and turns the empty one into the paragraph mark.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "falling-block puzzle game
Pieces of four cells fall one at a time into a well ten cells wide and
twenty deep. Move and turn them with the keyboard, fill whole rows to clear
them, and keep the stack from reaching the top. The fall speeds up over ten
levels.

Around the game: a table of the ten best games, starting levels and rows of
junk to start on, a next-piece preview, sound cues, three window sizes and
minimising to the notification area.")
include(CPack)
