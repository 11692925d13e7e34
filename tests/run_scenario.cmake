# Runs one scenario file through the game with a fresh, empty save folder, on an English-speaking
# device whatever the machine's own language is. With AFTER, a restart test: that second file runs
# next on the same folder, the program started again on what the first left behind (nothing is
# saved when a script ends, so the folder is what a killed program leaves).
file(REMOVE_RECURSE "${SAVE_DIR}")
file(MAKE_DIRECTORY "${SAVE_DIR}")
foreach(script "${SCRIPT}" ${AFTER})
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env LANGUAGE=en_US.UTF-8
            "${GAME}" --headless --save-dir "${SAVE_DIR}" --script "${script}"
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scenario ${script} failed (exit ${rc})")
  endif()
endforeach()
