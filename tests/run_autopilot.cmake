# The autopilot from an empty save folder to UNTIL: it must reach it (exit 0, "result=goal"), leave
# only valid save files behind and, with RUNS 2, print the same summary line both times.
if(NOT RUNS)
  set(RUNS 1)
endif()
foreach(run RANGE 1 ${RUNS})
  set(dir "${SAVE_DIR}/${run}")
  file(REMOVE_RECURSE "${dir}")
  execute_process(
    COMMAND "${GAME}" --autoplay --headless --seed ${SEED} --save-dir "${dir}" --autoplay-until ${UNTIL}
            --log-level error
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 280)
  message(STATUS "run ${run}:\n${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the autopilot did not reach '${UNTIL}' (exit ${rc}):\n${err}")
  endif()
  string(REGEX MATCH "autopilot: result=[^\n]*" line${run} "${out}")
  if(NOT line${run} MATCHES "result=goal ")
    message(FATAL_ERROR "no summary line of a reached goal:\n${out}")
  endif()
  execute_process(COMMAND "${GAME}" --check-saves "${dir}" RESULT_VARIABLE check ERROR_VARIABLE saves_err)
  if(NOT check EQUAL 0)
    message(FATAL_ERROR "the autopilot left invalid saves:\n${saves_err}")
  endif()
endforeach()
if(RUNS GREATER 1 AND NOT line1 STREQUAL line2)
  message(FATAL_ERROR "same seed, different play:\n  ${line1}\n  ${line2}")
endif()
