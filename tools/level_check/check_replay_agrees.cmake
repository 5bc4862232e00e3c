# Plays levels with the fast search and with every try replayed whole, and checks that both
# print the same report, word for word: the real levels given below, and the broken levels (a
# missing template and a level won by waiting) in a copy of the assets.
# And the design checks on two levels made to fail them.
#     cmake -DCHECKER=... -DASSETS=... -DFIXTURES=... -DDESIGN_FIXTURES=... -DWORK=... -P check_replay_agrees.cmake
#
# The levels: one shot (1, 28), two shots with a switch and a laser (14), a wait before the second
# shot (33), one before the first (36), and a wait that grows when no shot gets anywhere (21).
set(levels 1 14 21 28 33 36)

function(check_agrees label)
  execute_process(COMMAND "${CHECKER}" ${ARGN} -j 2 --play RESULT_VARIABLE fast_result OUTPUT_VARIABLE fast)
  execute_process(COMMAND "${CHECKER}" ${ARGN} -j 2 --play --replay RESULT_VARIABLE slow_result OUTPUT_VARIABLE slow)
  message("${label}, fast:\n${fast}")
  if(NOT fast STREQUAL slow OR NOT fast_result EQUAL slow_result)
    message(FATAL_ERROR "${label}: the replayed search (status ${slow_result}) differs from the fast one "
                        "(status ${fast_result}):\n${slow}")
  endif()
endfunction()

check_agrees("levels ${levels}" ${levels})

file(REMOVE_RECURSE "${WORK}")
file(COPY "${ASSETS}/" DESTINATION "${WORK}")
foreach(level Level_3.json Level_4.json)
  file(COPY_FILE "${FIXTURES}/${level}" "${WORK}/levels/${level}")
endforeach()
check_agrees("broken levels" --assets "${WORK}" 3 4 5)
# The design checks too, which play the level with a prop taken out: replayed, every load takes
# it out again.
file(COPY_FILE "${DESIGN_FIXTURES}/design_optional_bomb.json" "${WORK}/levels/Level_6.json")
file(COPY_FILE "${DESIGN_FIXTURES}/design_unreachable_mirror.json" "${WORK}/levels/Level_7.json")
check_agrees("design fixtures" --assets "${WORK}" --report 6 7)
file(REMOVE_RECURSE "${WORK}")
