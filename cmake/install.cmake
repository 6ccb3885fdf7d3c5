# Installing the game: the program folder under lib/tumbra (the executable with its art, help,
# sounds and shipped maps, read-only once installed), a launcher in bin, the desktop entry and
# the icon in the standard sizes. `make package` wraps the same in a Debian package.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX "/opt/tumbra" CACHE PATH "Where the game is installed" FORCE)
endif()

set(TUMBRA_INSTALL_DIR lib/tumbra)
install(TARGETS tumbra RUNTIME DESTINATION ${TUMBRA_INSTALL_DIR})
# The console tool: map making, headless games and network seats for scripts.
install(TARGETS tumbra-cli RUNTIME DESTINATION bin)
install(FILES ${TUMBRA_ART_FILES} ${TUMBRA_PROGRAM_DIR}/Tumbra.hlp
        DESTINATION ${TUMBRA_INSTALL_DIR})
install(DIRECTORY ${TUMBRA_PROGRAM_DIR}/Sfx DESTINATION ${TUMBRA_INSTALL_DIR})
# Maps/ ships with the maps of the source tree (none yet), never with those saved while testing.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/maps/ DESTINATION ${TUMBRA_INSTALL_DIR}/Maps
        PATTERN ".keep" EXCLUDE)

# The icon in the sizes the desktop's icon theme looks for.
set(TUMBRA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${TUMBRA_ICON_DIR}/48x48/apps/tumbra.png
  COMMAND make-art --icons ${TUMBRA_ICON_DIR}
  DEPENDS make-art
  COMMENT "Drawing the desktop icons")
add_custom_target(desktop_icons ALL DEPENDS ${TUMBRA_ICON_DIR}/48x48/apps/tumbra.png)
install(DIRECTORY ${TUMBRA_ICON_DIR}/ DESTINATION share/icons/hicolor)

# The launcher and the desktop entry name the prefix the game is installed under, which a
# package may choose at install time, so both are made then.
install(CODE "set(TUMBRA_DESKTOP_IN \"${CMAKE_SOURCE_DIR}/assets/desktop/tumbra.desktop.in\")")
install(CODE [[
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  file(MAKE_DIRECTORY "${root}/bin" "${root}/share/applications")
  file(CREATE_LINK "../lib/tumbra/tumbra" "${root}/bin/tumbra" SYMBOLIC)
  set(TUMBRA_LAUNCHER "${CMAKE_INSTALL_PREFIX}/bin/tumbra")
  configure_file("${TUMBRA_DESKTOP_IN}" "${root}/share/applications/tumbra.desktop" @ONLY)
]])

# The Debian package puts the game where the desktop finds it: the launcher on the PATH, the
# entry in the menu.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tumbra)
set(CPACK_PACKAGE_VENDOR "The Tumbra developers")
set(CPACK_PACKAGE_CONTACT "support@tumbra.example.org")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turn-based world-conquest strategy game")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
