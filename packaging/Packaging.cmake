# Install rules and the Debian package made from them.
#
# The program looks up pictures, sounds and help beside itself and word lists,
# music and spoken words in the folder it starts in. It lives in a folder of
# its own under libexec that holds links to its data under share; the launcher
# on the PATH starts it in that folder, so both lookups find the same files.
include(GNUInstallDirs)

set(KB_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/kwispelbol)
set(KB_DATA_DIR ${CMAKE_INSTALL_DATADIR}/kwispelbol)
set(KB_DATA_FOLDERS Data Beeld Beeld2 Geluid Plaatjes)
set(KB_APP_ID nl.kwispelbol.KwispelBol)
set(KB_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

# Relative paths between the installed folders, so that the links and the
# launcher hold wherever the tree is put (a package, DESTDIR, another prefix).
function(kb_relative out from to)
  foreach(v from to)
    if(NOT IS_ABSOLUTE "${${v}}")
      set(${v} "/prefix/${${v}}")
    endif()
  endforeach()
  file(RELATIVE_PATH rel "${from}" "${to}")
  set(${out} "${rel}" PARENT_SCOPE)
endfunction()
kb_relative(KB_LAUNCH_RELATIVE ${CMAKE_INSTALL_BINDIR} ${KB_PROGRAM_DIR})
kb_relative(KB_LINK_RELATIVE ${KB_PROGRAM_DIR} ${KB_DATA_DIR})

configure_file(${CMAKE_SOURCE_DIR}/packaging/kwispelbol.in ${KB_PACKAGING_OUT}/kwispelbol @ONLY)
file(READ ${CMAKE_SOURCE_DIR}/CREDITS.md KB_CREDITS)
string(REGEX REPLACE "\n+$" "" KB_CREDITS "${KB_CREDITS}")
string(REPLACE "\n" "\n  " KB_CREDITS "  ${KB_CREDITS}")
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${KB_PACKAGING_OUT}/copyright @ONLY)
file(REMOVE_RECURSE ${KB_PACKAGING_OUT}/links)
file(MAKE_DIRECTORY ${KB_PACKAGING_OUT}/links)
foreach(d ${KB_DATA_FOLDERS})
  file(CREATE_LINK ${KB_LINK_RELATIVE}/${d} ${KB_PACKAGING_OUT}/links/${d} SYMBOLIC)
endforeach()

# Debian wants the manual page and the changelog compressed, without a time
# stamp; made here, so that installing needs nothing built but the program.
foreach(f kwispelbol.6 changelog)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${f})
  execute_process(COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/${f}
    OUTPUT_FILE ${KB_PACKAGING_OUT}/${f}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# Installing and packaging take the program as it was built and build nothing
# themselves: the package test runs beside the other tests, which read the
# data that every build copies anew.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# As Debian builds its programs: the relocated tables read-only once loaded.
target_link_options(kwispelbol PRIVATE LINKER:-z,relro,-z,now)
install(TARGETS kwispelbol RUNTIME DESTINATION ${KB_PROGRAM_DIR})
install(DIRECTORY ${KB_PACKAGING_OUT}/links/ DESTINATION ${KB_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${KB_DATA_DIR}
  PATTERN ".*" EXCLUDE)
install(PROGRAMS ${KB_PACKAGING_OUT}/kwispelbol DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${KB_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${KB_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/packaging/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${KB_PACKAGING_OUT}/kwispelbol.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${KB_PACKAGING_OUT}/changelog.gz ${KB_PACKAGING_OUT}/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kwispelbol)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_CONTACT "KwispelBol <ontwikkelaars@kwispelbol.nl>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "word-training program for young Dutch-speaking children
KwispelBol offers young children who learn to read and write Dutch eight
exercises: syllable wheels, a letter grid, dictation, sentence choice,
letter dragging, a flash word, letter buttons and a described word, each
at two levels and with an optional countdown, with pictures, spoken words,
sound effects and background music. Every text it shows is Dutch.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opened at run time, so shlibdeps cannot see them: the sound library, the
# soundfont the music plays on, the fonts the windows ask for, Qt's Dutch texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libsdl2-mixer-2.0-0 (>= 2.6), timgm6mb-soundfont, fonts-liberation2, qt6-translations-l10n")
# On Wayland Qt falls back to X (Xwayland) without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
