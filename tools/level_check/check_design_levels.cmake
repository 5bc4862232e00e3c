# Runs level_check --play on small levels, each made to break one design check, in a copy of the
# assets, and checks that each fails for its own reason: a bomb the straight shot does not need,
# two zombies one arrow pierces under the bomb meant for them, a needle of an aim window, a mirror
# no ray reaches, and a near-copy of level 1. Measured without --play (--report alone) the same
# levels pass with their faults listed: the design checks fail only the levels judged by them. And
# a hint written anew sits in the middle of its windows and stores them.
#     cmake -DCHECKER=... -DASSETS=... -DFIXTURES=... -DWORK=... -P check_design_levels.cmake
file(REMOVE_RECURSE "${WORK}")
file(COPY "${ASSETS}/" DESTINATION "${WORK}")
set(number 3)
foreach(fixture optional_bomb double_pierce needle_window unreachable_mirror near_copy)
  # COPY_FILE, not COPY: COPY skips a file whose copy has the same time stamp, as a fresh checkout may.
  file(COPY_FILE "${FIXTURES}/design_${fixture}.json" "${WORK}/levels/Level_${number}.json")
  set(level_${fixture} ${number})
  math(EXPR number "${number} + 1")
endforeach()

function(expect_failure label levels)
  execute_process(COMMAND "${CHECKER}" --assets "${WORK}" -j 2 --play ${levels}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${label}:\n${out}${err}")
  if(NOT result EQUAL 1)
    message(FATAL_ERROR "${label}: level_check --play should fail with status 1, not ${result}")
  endif()
  foreach(expected ${ARGN})
    string(FIND "${out}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${label}: the report lacks \"${expected}\"")
    endif()
  endforeach()
endfunction()

expect_failure("optional bomb" ${level_optional_bomb} "the bomb is not needed: the plan 2.0 wins without it")
expect_failure("double pierce" ${level_double_pierce} "the bomb is not needed"
               "is straight shots: it wins with every prop taken out")
expect_failure("needle window" ${level_needle_window} "shot 1's aim window is 0.50° wide")
expect_failure("unreachable mirror" ${level_unreachable_mirror} "the mirror is not needed")
# Level 1 passes on its own; with its near-copy beside it, the pair fails by name.
expect_failure("near-copy" "1;${level_near_copy}" "Level 1: ok" "Level ${level_near_copy}: ok"
               "levels 1 and ${level_near_copy} are near-copies" "1 pair(s) of levels are near-copies")

execute_process(COMMAND "${CHECKER}" --assets "${WORK}" -j 2 --report 1 3 4 5 6 7 RESULT_VARIABLE result OUTPUT_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out MATCHES "design: levels 1 and ${level_near_copy} are near-copies")
  file(REMOVE_RECURSE "${WORK}")
  message(FATAL_ERROR "measured without --play, the design fixtures should pass with their faults listed, but level_check says (${result}):\n${out}")
endif()

# Level 26's hint (a timed shot, stored without windows) waits at the very start of its time
# window. Written again, it goes to the middle of both windows, stores them, and passes --play.
execute_process(COMMAND "${CHECKER}" --assets "${WORK}" -j 2 --write-hints 26 RESULT_VARIABLE result OUTPUT_VARIABLE out)
file(READ "${WORK}/levels/Level_26.json" written)
execute_process(COMMAND "${CHECKER}" --assets "${WORK}" -j 2 --play 26 RESULT_VARIABLE design OUTPUT_VARIABLE judged)
file(REMOVE_RECURSE "${WORK}")
message("hint written:\n${out}${judged}")
if(NOT result EQUAL 0 OR NOT written MATCHES "\"hintAimWindows\": \\[[-0-9.]+, [-0-9.]+\\]"
   OR NOT written MATCHES "\"hintTimeWindows\": \\[[0-9.]+, [0-9.]+\\]")
  message(FATAL_ERROR "level_check --write-hints 26 should store the hint with its windows (${result}):\n${written}")
endif()
if(NOT design EQUAL 0)
  message(FATAL_ERROR "level 26 with its hint in the middle of its windows should pass --play (${design})")
endif()
