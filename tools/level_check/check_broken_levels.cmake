# Runs level_check on broken levels in a copy of the assets and checks that it fails them for the
# right reasons: a missing template, an animation no skeleton has, a listed zombie that is not there,
# a bomb touching a zombie at load (level 3), and a level won by waiting (level 4).
#     cmake -DCHECKER=... -DASSETS=... -DFIXTURES=... -DWORK=... -P check_broken_levels.cmake
file(REMOVE_RECURSE "${WORK}")
file(COPY "${ASSETS}/" DESTINATION "${WORK}")
# COPY_FILE, not COPY: COPY skips a file whose copy has the same time stamp, as a fresh checkout may.
foreach(level Level_3.json Level_4.json)
  file(COPY_FILE "${FIXTURES}/${level}" "${WORK}/levels/${level}")
endforeach()
execute_process(COMMAND "${CHECKER}" --assets "${WORK}" --play 3 4 5
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE "${WORK}")
message("${out}${err}")
if(NOT result EQUAL 1)
  message(FATAL_ERROR "level_check should fail the broken levels with status 1, not ${result}")
endif()
foreach(expected
    "Level 3: "
    "TEMPLATE:"
    "animation 'dance'"
    "1 listed zombie(s) missing"
    "a bomb went off at load"
    "Level 4: "
    "won by doing nothing for 30 s"
    "2 of 3 level(s) have errors")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "level_check's report lacks \"${expected}\"")
  endif()
endforeach()
