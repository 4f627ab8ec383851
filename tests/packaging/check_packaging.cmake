# cmake -DCHECK=Install|DebianPackage -DBINARY_DIR=... -DWORK_DIR=...
#       [-DMAKE_DEB=... -DSTRIP=... -DDPKG=... -DDPKG_DEB=...] -P check_packaging.cmake
#
# Install: installs the build into a fresh prefix and checks that both
# programs are in bin, executable, and both manual pages in share/man/man1.
# DebianPackage: builds the package with tools/make-deb and checks its file
# list from dpkg-deb -c and its fields from dpkg-deb --field, Built-Using
# among them. Prints "SKIPPED: ..." and succeeds when dpkg-deb is missing.

set(kPrograms chart2auto autodump)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${result}):\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# The manual page's name as installed: compressed when gzip was found.
function(manual_page_names out_var)
  set(names "")
  foreach(program ${kPrograms})
    if(EXISTS "${BINARY_DIR}/man/${program}.1.gz")
      list(APPEND names "${program}.1.gz")
    else()
      list(APPEND names "${program}.1")
    endif()
  endforeach()
  set(${out_var} ${names} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
manual_page_names(pages)

if(CHECK STREQUAL "Install")
  run(${CMAKE_COMMAND} --install "${BINARY_DIR}" --prefix "${WORK_DIR}/prefix")
  foreach(program ${kPrograms})
    set(path "${WORK_DIR}/prefix/bin/${program}")
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "not installed: bin/${program}")
    endif()
    file(READ "${path}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
      message(FATAL_ERROR "bin/${program} is not an executable")
    endif()
  endforeach()
  foreach(page ${pages})
    if(NOT EXISTS "${WORK_DIR}/prefix/share/man/man1/${page}")
      message(FATAL_ERROR "not installed: share/man/man1/${page}")
    endif()
  endforeach()
elseif(CHECK STREQUAL "DebianPackage")
  if(NOT DPKG_DEB)
    message("SKIPPED: dpkg-deb is missing")
    return()
  endif()
  run(${DPKG} --print-architecture)
  string(STRIP "${out}" arch)
  run(${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=1700000000
      ${MAKE_DEB} "${BINARY_DIR}" ${arch} "${WORK_DIR}" ${STRIP})
  file(GLOB packages "${WORK_DIR}/*.deb")
  list(LENGTH packages count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${WORK_DIR}, found ${count}")
  endif()
  run(${DPKG_DEB} -c ${packages})
  set(listing "${out}")
  foreach(program ${kPrograms})
    if(NOT listing MATCHES "\n-rwxr-xr-x [^\n]* \\./usr/bin/${program}\n")
      message(FATAL_ERROR "the package lacks an executable /usr/bin/${program}:\n${listing}")
    endif()
  endforeach()
  foreach(page ${pages})
    string(REPLACE "." "\\." pattern "${page}")
    if(NOT listing MATCHES "\n-rw-r--r-- [^\n]* \\./usr/share/man/man1/${pattern}\n")
      message(FATAL_ERROR "the package lacks /usr/share/man/man1/${page}:\n${listing}")
    endif()
  endforeach()
  foreach(doc share/doc/chart2auto/copyright share/doc/chart2auto/changelog.gz
              share/doc/chart2auto/README.txt.gz share/doc/chart2auto/THIRD-PARTY-NOTICES.txt.gz
              share/doc/chart2auto/examples/sample-charts.dat share/lintian/overrides/chart2auto)
    string(REPLACE "." "\\." pattern "${doc}")
    if(NOT listing MATCHES "\n-rw-r--r-- root/root [^\n]* \\./usr/${pattern}\n")
      message(FATAL_ERROR "the package lacks /usr/${doc}:\n${listing}")
    endif()
  endforeach()
  # Both programs are static: the package needs no other.
  # The source packages of the C library and of GCC's runtime, linked in.
  run(${DPKG_DEB} --field ${packages} Package Version Architecture Depends Built-Using)
  if(NOT out MATCHES "^Package: chart2auto\nVersion: [0-9.]+\nArchitecture: ${arch}\nBuilt-Using: gcc-[0-9]+ \\(= [^)]+\\), glibc \\(= [^)]+\\)\n$")
    message(FATAL_ERROR "unexpected package fields:\n${out}")
  endif()
else()
  message(FATAL_ERROR "CHECK must be Install or DebianPackage")
endif()
