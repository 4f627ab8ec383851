# Remakes golden files from one build's programs (`make golden`): the
# bundled sample's AUTO.DAT and, where the build has the x87 (VECTORS given),
# the extended arithmetic's vectors. autodump's outputs are those of its
# command-line cases, which tests/cli/run.py --update remakes after this.
# `git diff` then shows what a change of the programs changed.
#
#   cmake -DSOURCE_DIR=DIR -DWORK_DIR=DIR -DCHART2AUTO=PROGRAM [-DVECTORS=PROGRAM]
#         -P make_golden.cmake

set(sample ${SOURCE_DIR}/examples/sample-charts.dat)
set(data ${SOURCE_DIR}/tests/data)

# run(OUTPUT_FILE COMMAND...): runs COMMAND in WORK_DIR, its standard output
# into OUTPUT_FILE; any exit code but 0 stops the remaking.
function(run output)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK_DIR} OUTPUT_FILE ${output}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} ended with ${status}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
run(${WORK_DIR}/report.txt ${CHART2AUTO} ${sample})
file(COPY_FILE ${WORK_DIR}/AUTO.DAT ${data}/sample-auto.dat)

if(VECTORS)
  run(${data}/extended80-vectors.txt ${VECTORS})
endif()
message(STATUS "Remade the golden files in tests/data; git diff shows the changes")
