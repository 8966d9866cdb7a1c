# Installation layout and the packages made from it: a Debian package on
# Linux (cpack -G DEB), a zip on Windows (cpack -G ZIP).
include(GNUInstallDirs)

set(TEAMPICK_MAINTAINER "teampick developers <teampick@example.org>"
    CACHE STRING "Maintainer named in the Debian package")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(season ${PROJECT_SOURCE_DIR}/examples/season)
set(pkg ${PROJECT_SOURCE_DIR}/packaging)

if(WIN32)
  # One folder: the programs with the example season beside them, so that
  # teampick.exe started from Explorer opens on it, and a README.txt with
  # the line ends Windows editors expect.
  configure_file(${pkg}/README.txt ${CMAKE_BINARY_DIR}/README.txt @ONLY
                 NEWLINE_STYLE CRLF)
  install(TARGETS teampick teamplan RUNTIME DESTINATION .)
  install(FILES ${season}/numbers.dat ${season}/teams.dat
                ${CMAKE_BINARY_DIR}/README.txt DESTINATION .)
else()
  install(TARGETS teampick teamplan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${season}/numbers.dat ${season}/teams.dat
          DESTINATION ${CMAKE_INSTALL_DATADIR}/teampick/examples)

  # Manual pages and the Debian changelog are installed compressed, as
  # Debian wants them: gzip -9n, no name or time stamp, so builds repeat.
  find_program(GZIP_PROGRAM gzip REQUIRED)
  set(gzipped)
  # teamplan.1 is made by the build (teamplan/CMakeLists.txt), its OPTIONS
  # from the command table.
  foreach(src ${PROJECT_SOURCE_DIR}/man/teampick.1
              ${CMAKE_BINARY_DIR}/docs/teamplan.1
              ${PROJECT_SOURCE_DIR}/packaging/changelog.Debian)
    get_filename_component(name ${src} NAME)
    set(out ${CMAKE_BINARY_DIR}/gz/${name}.gz)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/gz
      COMMAND ${GZIP_PROGRAM} -9n -c ${src} > ${out}
      DEPENDS ${src}
      VERBATIM)
    list(APPEND gzipped ${out})
  endforeach()
  add_custom_target(compressed ALL DEPENDS ${gzipped})
  if(TARGET teamplan_docs)
    add_dependencies(compressed teamplan_docs)
  endif()
  install(FILES ${CMAKE_BINARY_DIR}/gz/teampick.1.gz
                ${CMAKE_BINARY_DIR}/gz/teamplan.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${pkg}/copyright ${CMAKE_BINARY_DIR}/gz/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # The shell completions, where each shell looks for them.
  set(docs ${CMAKE_BINARY_DIR}/docs)
  install(FILES ${docs}/teamplan.bash RENAME teamplan
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
  install(FILES ${docs}/_teamplan
          DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
  install(FILES ${docs}/teamplan.fish
          DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)

  # The changelog's newest entry must name the version being packaged.
  file(STRINGS ${pkg}/changelog.Debian top LIMIT_COUNT 1)
  if(NOT top MATCHES "^teampick \\(${PROJECT_VERSION}-1\\)")
    message(WARNING "packaging/changelog.Debian has no entry for "
                    "${PROJECT_VERSION}-1: add one before packaging")
  endif()
endif()

set(CPACK_PACKAGE_NAME teampick)
set(CPACK_PACKAGE_VENDOR "the teampick developers")
set(CPACK_PACKAGE_CONTACT ${TEAMPICK_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "pick teams of a 30-team season that never play each other")
set(CPACK_PACKAGE_DESCRIPTION
    "teampick is a console dialogue for a player who runs several teams
through one season of a 30-team competition. It reads the season's
schedule (numbers.dat) and team names (teams.dat) from the current
directory, asks for team numbers one by one, and after each pick lists
every team that none of the picked teams plays, so that four or five
teams can be chosen that never meet. The companion tool teamplan checks
a season's data files and plans such sets of teams. An example season
is included.")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME teampick-${PROJECT_VERSION}-win64)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TEAMPICK_MAINTAINER})
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # bash loads the installed completion only through bash-completion.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS bash-completion)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()
include(CPack)
