# The balance simulator plays 4 easy runs, 2 at a time, twice: every run must end in a win or a
# loss (exit 0), the report files must be written with the runs added up, and the same seed set
# must give the same report, whatever order the children finish in.
foreach(pass 1 2)
  file(REMOVE_RECURSE "${WORK}/${pass}")
  file(MAKE_DIRECTORY "${WORK}/${pass}")
  execute_process(
    COMMAND "${GAME}" --simulate 4 --jobs 2 --difficulty easy --seed 1 --report "${WORK}/${pass}/easy"
    WORKING_DIRECTORY "${WORK}/${pass}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pass ${pass}: the simulator failed (exit ${rc}):\n${out}\n${err}")
  endif()
  if(NOT out MATCHES "simulate: dange_frontier easy: [0-4]/4 won")
    message(FATAL_ERROR "pass ${pass}: no summary line:\n${out}")
  endif()
  file(READ "${WORK}/${pass}/easy.json" json${pass})
  file(READ "${WORK}/${pass}/easy.md" md)
  if(NOT md MATCHES "Runs: 4 \\(seeds 1 to 4\\)")
    message(FATAL_ERROR "pass ${pass}: the Markdown report does not list the runs:\n${md}")
  endif()
  string(JSON won GET "${json${pass}}" won)
  string(JSON lost GET "${json${pass}}" lost)
  math(EXPR ended "${won} + ${lost}")
  if(NOT ended EQUAL 4)
    message(FATAL_ERROR "pass ${pass}: ${won} won and ${lost} lost of 4 runs:\n${json${pass}}")
  endif()
  message(STATUS "pass ${pass}: ${won} won, ${lost} lost")
endforeach()
if(NOT json1 STREQUAL json2)
  message(FATAL_ERROR "the same seeds gave different reports:\n${json1}\n${json2}")
endif()
