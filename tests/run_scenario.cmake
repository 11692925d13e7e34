# Runs one scenario file through the game with a fresh, empty save folder.
file(REMOVE_RECURSE "${SAVE_DIR}")
file(MAKE_DIRECTORY "${SAVE_DIR}")
execute_process(
  COMMAND "${GAME}" --headless --save-dir "${SAVE_DIR}" --script "${SCRIPT}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} failed (exit ${rc})")
endif()
