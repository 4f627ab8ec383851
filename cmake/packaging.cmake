# Installation.
#
# `cmake --install` puts chart2auto and autodump into bin and their manual
# pages into share/man/man1; tools/make-deb (make package, make dist) packs
# the same files under /usr with what Debian expects beside them.

include(GNUInstallDirs)

install(TARGETS chart2auto autodump RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual pages carry the project's version and the release's date: the
# day of SOURCE_DATE_EPOCH where it is set (tools/dist sets the last commit's
# time), else of the last commit, as the release archives date their files.
# They are compressed as Debian keeps them wherever gzip is at hand.
set(chart2auto_release_epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT chart2auto_release_epoch)
  execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE chart2auto_release_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET)
endif()
set(CHART2AUTO_RELEASE_DATE "")
if(chart2auto_release_epoch)
  # string(TIMESTAMP) takes the time from SOURCE_DATE_EPOCH.
  set(chart2auto_saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${chart2auto_release_epoch})
  string(TIMESTAMP CHART2AUTO_RELEASE_DATE "%Y-%m-%d" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${chart2auto_saved_epoch}")
endif()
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
