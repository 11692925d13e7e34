# A soak run: COUNT battles or autopilot runs from FIRST on, each in a fresh save folder, each
# followed by a check of every save file with the game's own reader (--check-saves). A crash, a
# sanitizer report, a run that ends in a fault or never ends, or an invalid save is counted (a lost
# battle, or an autopilot out of simulated hours, exits with 3 and is no fault); the figures go to
# the log and any fault fails the test. KIND is "battles" or "autopilot"; UNTIL is the
# autopilot's stop point.
set(scenes battle_rim battle_drift battle_ember battle_ashfall battle_foundry battle_veil battle_warden_lair)
list(LENGTH scenes scene_count)
math(EXPR last "${FIRST} + ${COUNT} - 1")
set(played 0)
set(won 0)
set(lost 0)
set(crashes 0)
set(reports 0)
set(invalid 0)
set(faults "")
# One line per battle or run as it ends, so a part cut short (a timeout, the session's end) still
# shows what it played.
set(progress "${SAVE_DIR}/progress.log")
file(MAKE_DIRECTORY "${SAVE_DIR}")
file(WRITE "${progress}" "")
foreach(i RANGE ${FIRST} ${last})
  set(dir "${SAVE_DIR}/${i}")
  file(REMOVE_RECURSE "${dir}")
  if(KIND STREQUAL "battles")
    math(EXPR pick "${i} % ${scene_count}")
    list(GET scenes ${pick} scene)
    set(what "${scene} seed ${i}")
    execute_process(COMMAND "${GAME}" --headless --scene ${scene} --bot --seed ${i} --save-dir "${dir}"
                            --log-level error
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 900)
  else()
    set(what "autopilot seed ${i}")
    execute_process(COMMAND "${GAME}" --autoplay --headless --seed ${i} --save-dir "${dir}"
                            --autoplay-until ${UNTIL} --log-level error
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 1800)
  endif()
  set(stalled FALSE)
  if(rc MATCHES "timeout")
    # A game that never ends is a stall: a fault of the game, counted with the crashes.
    set(stalled TRUE)
  elseif(NOT rc MATCHES "^[0-9]+$")
    # The game could not be started at all (its file missing or being rebuilt): not a run.
    message(FATAL_ERROR "${what}: the game could not be run: ${rc}")
  endif()
  math(EXPR played "${played} + 1")
  if(stalled)
    math(EXPR crashes "${crashes} + 1")
    string(APPEND faults "${what}: stalled (${rc})\n${out}\n${err}\n")
  elseif(err MATCHES "AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|runtime error:")
    math(EXPR reports "${reports} + 1")
    string(APPEND faults "${what}: sanitizer report\n${err}\n")
  elseif(NOT rc EQUAL 0 AND NOT (rc EQUAL 3 AND out MATCHES "outcome=lose|result=hours-limit"))
    math(EXPR crashes "${crashes} + 1")
    string(APPEND faults "${what}: exit ${rc}\n${err}\n")
  endif()
  if(out MATCHES "outcome=win|result=goal")
    math(EXPR won "${won} + 1")
  elseif(out MATCHES "outcome=lose")
    math(EXPR lost "${lost} + 1")
  endif()
  execute_process(COMMAND "${GAME}" --check-saves "${dir}" RESULT_VARIABLE check ERROR_VARIABLE saves_err
                  OUTPUT_QUIET TIMEOUT 120)
  if(NOT check MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${what}: the save check could not be run: ${check}")
  elseif(NOT check EQUAL 0)
    math(EXPR invalid "${invalid} + 1")
    string(APPEND faults "${what}: invalid save\n${saves_err}\n")
  endif()
  string(REGEX MATCH "outcome=[a-z]+|result=[a-z_]+" ending "${out}")
  file(APPEND "${progress}" "${what}: exit ${rc} ${ending} saves ${check}\n")
  file(REMOVE_RECURSE "${dir}")
endforeach()
message(STATUS "soak ${KIND} ${FIRST}-${last}: ${played} played, ${won} won, ${lost} lost, ${crashes} failed or "
               "crashed, ${reports} with a sanitizer report, ${invalid} with an invalid save")
if(NOT faults STREQUAL "")
  message(FATAL_ERROR "${faults}")
endif()
