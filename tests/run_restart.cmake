# Runs two scenario files one after the other on one save folder, fresh for the first: the second
# is the program started again on what the first left behind (nothing is saved when it ends).
file(REMOVE_RECURSE "${SAVE_DIR}")
file(MAKE_DIRECTORY "${SAVE_DIR}")
foreach(script "${BEFORE}" "${AFTER}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env LANGUAGE=en_US.UTF-8
            "${GAME}" --headless --save-dir "${SAVE_DIR}" --script "${script}"
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scenario ${script} failed (exit ${rc})")
  endif()
endforeach()
