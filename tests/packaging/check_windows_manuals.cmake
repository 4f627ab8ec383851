# The manuals that the Windows zips carry are written for Windows: rendered
# by tools/windows-manual from the manual pages, they speak of no FIFO, no
# root and no `$` prompt; the converter's names the report's module
# chart2auto.exe.
#
#   cmake -DRENDER=tools/windows-manual -DPAGES="chart2auto.1;autodump.1"
#         -DWORK_DIR=DIR -P check_windows_manuals.cmake
find_program(groff groff)
if(NOT groff)
  message("SKIPPED: no groff")
  return()
endif()
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(page IN LISTS PAGES)
  get_filename_component(name ${page} NAME_WE)
  set(text ${WORK_DIR}/${name}-manual.txt)
  execute_process(COMMAND ${RENDER} ${page} ${text} COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${text} manual)
  foreach(pattern "[Ff][Ii][Ff][Oo]" "[^A-Za-z][Rr]oot[^A-Za-z]" "\n[ \t]*[$] ")
    string(REGEX MATCH "[^\n]*${pattern}[^\n]*" found "${manual}")
    if(found)
      message(SEND_ERROR "${name}-manual.txt is not written for Windows: ${found}")
    endif()
  endforeach()
  string(REGEX MATCH "module chart2auto[ .]" module "${manual}")
  if(name STREQUAL "chart2auto" AND NOT module STREQUAL "module chart2auto.")
    message(SEND_ERROR "${name}-manual.txt names the report's module \"${module}\"")
  endif()
endforeach()
