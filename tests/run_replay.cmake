# Plays a recorded battle again from the save folder it was recorded with (made by SETUP): it must
# end as recorded, with the same summary line. Then the same replay with its stick values changed
# must be caught: the game says the replay went otherwise and exits 4.
function(fresh_folder dir)
  file(REMOVE_RECURSE "${dir}")
  execute_process(COMMAND "${GAME}" --headless --save-dir "${dir}" --script "${SETUP}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "setting up ${dir} failed (exit ${rc}):\n${out}\n${err}")
  endif()
endfunction()

fresh_folder("${SAVE_DIR}/replay")
execute_process(COMMAND "${GAME}" --headless --save-dir "${SAVE_DIR}/replay" --replay "${REPLAY}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0 OR NOT out MATCHES "same summary")
  message(FATAL_ERROR "the replay did not play back (exit ${rc}):\n${out}\n${err}\n"
    "If the battle was changed on purpose (its code, content or random draws), record the replay "
    "again as README.md says (Running, Replays).")
endif()
if(WANT AND NOT out MATCHES "battle: outcome=${WANT} ")
  message(FATAL_ERROR "the replay did not end in a ${WANT}:\n${out}")
endif()
string(REGEX MATCH "battle: outcome=[^\n]*" line "${out}")
message(STATUS "replayed: ${line}")

file(READ "${REPLAY}" text)
string(REGEX REPLACE "\ns ([0-9]+) [^ \n]+ " "\ns \\1 0 " text "${text}")
file(WRITE "${SAVE_DIR}/changed.replay" "${text}")
fresh_folder("${SAVE_DIR}/changed")
execute_process(COMMAND "${GAME}" --headless --save-dir "${SAVE_DIR}/changed" --replay "${SAVE_DIR}/changed.replay"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 4 OR NOT err MATCHES "went otherwise")
  message(FATAL_ERROR "a changed replay was not caught (exit ${rc}):\n${out}\n${err}")
endif()
