# Plays a recording again and checks that it goes as recorded; then that a changed copy is caught.
# A recording of a battle alone (version 1) is played from the save folder it was recorded with,
# made by SETUP; one of version 2 brings its own save folder and is played into an empty one.
# WANT=win: the battle must end in a win. HOME=ON: the play must end back home with the run over.
string(CONCAT how_to "If the game was changed on purpose (its code, content or random draws), record the "
  "replays again: ./scripts/record-replays.sh (README.md, Running, Replays).")
file(STRINGS "${REPLAY}" first LIMIT_COUNT 1)
function(fresh_folder dir)
  file(REMOVE_RECURSE "${dir}")
  if(NOT first STREQUAL "nebula-wardens replay 1")
    return()
  endif()
  execute_process(COMMAND "${GAME}" --headless --save-dir "${dir}" --script "${SETUP}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "setting up ${dir} failed (exit ${rc}):\n${out}\n${err}")
  endif()
endfunction()

fresh_folder("${SAVE_DIR}/replay")
execute_process(COMMAND "${GAME}" --headless --save-dir "${SAVE_DIR}/replay" --replay "${REPLAY}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0 OR NOT out MATCHES "same (summary|digest)")
  message(FATAL_ERROR "the replay did not play back (exit ${rc}):\n${out}\n${err}\n${how_to}")
endif()
if(WANT AND NOT out MATCHES "battle: outcome=${WANT} ")
  message(FATAL_ERROR "the replay did not end in a ${WANT}:\n${out}\n${how_to}")
endif()
if(HOME AND (EXISTS "${SAVE_DIR}/replay/GameInfo" OR NOT EXISTS "${SAVE_DIR}/replay/Player"))
  message(FATAL_ERROR "the replayed run did not end back home (its GameInfo is left or the profile is gone)")
endif()
string(REGEX MATCH "replay [^\n]*: same [^\n]*" line "${out}")
message(STATUS "replayed: ${line}")

# The bot's stick values changed: the play goes otherwise, and a whole play says where.
file(READ "${REPLAY}" text)
string(REGEX REPLACE "\ns ([0-9]+) [^ \n]+ " "\ns \\1 0 " changed "${text}")
file(WRITE "${SAVE_DIR}/changed.replay" "${changed}")
fresh_folder("${SAVE_DIR}/changed")
execute_process(COMMAND "${GAME}" --headless --save-dir "${SAVE_DIR}/changed" --replay "${SAVE_DIR}/changed.replay"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 4 OR NOT err MATCHES "went otherwise")
  message(FATAL_ERROR "a changed replay was not caught (exit ${rc}):\n${out}\n${err}")
endif()
if(NOT first STREQUAL "nebula-wardens replay 1" AND NOT err MATCHES "went otherwise at frame [0-9]+ ")
  message(FATAL_ERROR "a changed replay did not say where it went otherwise:\n${err}")
endif()
string(REGEX MATCH "went otherwise[^\n]*" where "${err}")
message(STATUS "changed copy: ${where}")

# Cut in half, a recording is refused before anything is played.
if(NOT first STREQUAL "nebula-wardens replay 1")
  string(LENGTH "${text}" size)
  math(EXPR half "${size} / 2")
  string(SUBSTRING "${text}" 0 ${half} cut)
  file(WRITE "${SAVE_DIR}/cut.replay" "${cut}")
  file(REMOVE_RECURSE "${SAVE_DIR}/cut")
  execute_process(COMMAND "${GAME}" --headless --save-dir "${SAVE_DIR}/cut" --replay "${SAVE_DIR}/cut.replay"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "--replay: [^\n]*(line [0-9]+|cut short)" OR EXISTS "${SAVE_DIR}/cut")
    message(FATAL_ERROR "a cut recording was not refused cleanly (exit ${rc}):\n${out}\n${err}")
  endif()
endif()
