# Installation and the Debian package.
#
# `cmake --install` puts chart2auto and autodump into bin and their manual
# pages into share/man/man1; `cpack -G DEB` (make package) packs the same
# files under /usr.

include(GNUInstallDirs)

install(TARGETS chart2auto autodump RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual pages carry the project's version, and are compressed as Debian
# keeps them wherever gzip is at hand.
find_program(CHART2AUTO_GZIP gzip)
foreach(page chart2auto autodump)
  set(source ${PROJECT_SOURCE_DIR}/man/${page}.1.in)
  set(page_file ${PROJECT_BINARY_DIR}/man/${page}.1)
  configure_file(${source} ${page_file} @ONLY)
  if(CHART2AUTO_GZIP)
    execute_process(COMMAND ${CHART2AUTO_GZIP} -9 -n -c ${page_file}
                    OUTPUT_FILE ${page_file}.gz COMMAND_ERROR_IS_FATAL ANY)
    set(page_file ${page_file}.gz)
  endif()
  install(FILES ${page_file} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chart2auto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "converts chart files into AUTO.DAT, and shows both")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "chart2auto converts a chart file of 1304-byte chart records into AUTO.DAT,\n\
a file of 484-byte records with six-byte reals and counted OEM texts.\n\
autodump shows both kinds of file record by record, as a table or as JSON\n\
Lines, and checks a chart file against the conversion without writing.")
set(CPACK_PACKAGE_CONTACT "chart2auto maintainers <chart2auto@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# A cross build's package is for its target, by Debian's name for it.
if(CMAKE_CROSSCOMPILING)
  string(REPLACE aarch64 arm64 CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${CMAKE_SYSTEM_PROCESSOR})
endif()
set(CPACK_STRIP_FILES ON)
# dpkg-shlibdeps (dpkg-dev) finds the library packages the programs need;
# without it, the two that every C++ program here links against are named.
find_program(CHART2AUTO_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(CHART2AUTO_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
endif()
include(CPack)
