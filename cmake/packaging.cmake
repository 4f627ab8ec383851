# Installation.
#
# `cmake --install` puts chart2auto and autodump into bin and their manual
# pages into share/man/man1; tools/make-deb (make package, make dist) packs
# the same files under /usr with what Debian expects beside them.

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
