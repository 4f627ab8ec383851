# Every line that `PROGRAM --help` prints fits an 80-column console:
#
#   cmake -DPROGRAMS="chart2auto;autodump" -P check_help_width.cmake
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${program} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR help STREQUAL "")
    message(FATAL_ERROR "${program} --help: exit code ${status}, output \"${help}\"")
  endif()
  string(REPLACE "\r" "" help "${help}")
  string(REPLACE ";" "," help "${help}")
  string(REPLACE "\n" ";" lines "${help}")
  foreach(line IN LISTS lines)
    string(LENGTH "${line}" width)
    if(width GREATER 80)
      message(SEND_ERROR "${program} --help: a line of ${width} columns: ${line}")
    endif()
  endforeach()
endforeach()
