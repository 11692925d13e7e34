# Plays one dungeon run with the run pilot twice from the same save folder (made by the SETUP
# scenario, or given the built-in FLEET) and the same seed: both must play it to an end (won or lost, exit 0 or 3), through the finish window back
# home, and report the same line.
foreach(run 1 2)
  set(dir "${SAVE_DIR}/${run}")
  file(REMOVE_RECURSE "${dir}")
  if(FLEET)
    set(setup_args --make-fleet "${FLEET}")
  else()
    set(setup_args --script "${SETUP}")
  endif()
  execute_process(COMMAND "${GAME}" --headless --save-dir "${dir}" ${setup_args}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "setting up ${dir} failed (exit ${rc}):\n${out}\n${err}")
  endif()
  execute_process(
    COMMAND "${GAME}" --headless --run-pilot --seed ${SEED} --difficulty ${DIFFICULTY} --save-dir "${dir}"
      --pilot-report "${dir}/../report${run}.json"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
  string(REGEX MATCH "runpilot: [^\n]*" line${run} "${out}")
  if(NOT (rc EQUAL 0 OR rc EQUAL 3) OR line${run} STREQUAL "")
    message(FATAL_ERROR "run ${run} did not play the run to an end (exit ${rc}):\n${out}\n${err}")
  endif()
  if(NOT line${run} MATCHES "result=(won|lost) ")
    message(FATAL_ERROR "run ${run}: ${line${run}}")
  endif()
  # Back home: the finish window deleted the run's file.
  if(EXISTS "${dir}/GameInfo")
    message(FATAL_ERROR "run ${run} left the run's GameInfo file behind")
  endif()
  message(STATUS "run ${run}: ${line${run}}")
endforeach()
if(NOT line1 STREQUAL line2)
  message(FATAL_ERROR "same seed, different runs:\n  ${line1}\n  ${line2}")
endif()
file(READ "${SAVE_DIR}/report1.json" json)
if(NOT json MATCHES "\"result\":\"(won|lost)\"")
  message(FATAL_ERROR "the JSON report does not say how the run ended: ${json}")
endif()
