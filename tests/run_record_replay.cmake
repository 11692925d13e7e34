# Records a play with --record from an empty save folder and plays the recording back: it must
# reach the same digest. SCRIPT: a scenario (its own steps, scene loads, a battle's setup, the bot,
# included); otherwise PLAY: the options of the play (a battle alone, which may be won or lost).
file(REMOVE_RECURSE "${SAVE_DIR}")
if(SCRIPT)
  set(play --script "${SCRIPT}")
else()
  separate_arguments(play UNIX_COMMAND "${PLAY}")
endif()
execute_process(COMMAND "${GAME}" --headless --save-dir "${SAVE_DIR}/play" ${play}
    --record "${SAVE_DIR}/play.replay"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT (rc EQUAL 0 OR (NOT SCRIPT AND rc EQUAL 3)) OR NOT out MATCHES "replay [^\n]*: [0-9]+ frames")
  message(FATAL_ERROR "recording the play failed (exit ${rc}):\n${out}\n${err}")
endif()
execute_process(COMMAND "${GAME}" --headless --save-dir "${SAVE_DIR}/replay" --replay "${SAVE_DIR}/play.replay"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0 OR NOT out MATCHES "same digest")
  message(FATAL_ERROR "the recorded play did not play back (exit ${rc}):\n${out}\n${err}")
endif()
string(REGEX MATCH "replay [^\n]*: same [^\n]*" line "${out}")
message(STATUS "replayed: ${line}")
