# Runs one scenario file through the game with a fresh, empty save folder, on an English-speaking
# device whatever the machine's own language is.
file(REMOVE_RECURSE "${SAVE_DIR}")
file(MAKE_DIRECTORY "${SAVE_DIR}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env LANGUAGE=en_US.UTF-8
          "${GAME}" --headless --save-dir "${SAVE_DIR}" --script "${SCRIPT}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} failed (exit ${rc})")
endif()
