# Runs the bot's sandbox fight twice with one seed: both runs must end, print the same summary
# (outcome, damage totals, fire orders, digest of the final poses) and, when REQUIRE_END is set,
# end in a win or a loss rather than on time.
foreach(run 1 2)
  execute_process(
    COMMAND "${GAME}" --headless --scene sandbox --bot --seed ${SEED} --save-dir "${SAVE_DIR}/${run}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} failed (exit ${rc}):\n${err}")
  endif()
  string(REGEX MATCH "sandbox: outcome=[^\n]*" line${run} "${out}")
  if(line${run} STREQUAL "")
    message(FATAL_ERROR "run ${run} printed no outcome:\n${out}")
  endif()
  message(STATUS "run ${run}: ${line${run}}")
endforeach()
if(NOT line1 STREQUAL line2)
  message(FATAL_ERROR "same seed, different fights:\n  ${line1}\n  ${line2}")
endif()
if(REQUIRE_END AND NOT line1 MATCHES "outcome=(win|lose) ")
  message(FATAL_ERROR "the fight ran out of time: ${line1}")
endif()
