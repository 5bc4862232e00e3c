# Stops level_check while it plays a level and checks that none of its copies of itself goes on
# playing: each copy dies with the process that made it.
#     cmake -DCHECKER=... -DASSETS=... -DWORK=... -P check_copies_die.cmake
# The copies are told apart from every other process by the assets folder they were given.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(CREATE_LINK "${ASSETS}" "${WORK}/assets" SYMBOLIC)
# Level 1 is done within a second; level 39's search then runs for many seconds, in copies. Once
# level 1's line is out, the checker is killed outright (no handler of its own can help it).
execute_process(
  COMMAND sh -c [=[
    "$0" --assets "$1/assets" -j 2 --play 1 39 > "$1/out" 2>&1 &
    checker=$!
    until grep -q "^Level 1:" "$1/out" 2>/dev/null; do
      kill -0 $checker 2>/dev/null || { echo "level_check ended before it played level 39"; exit 1; }
      sleep 0.1
    done
    kill -KILL $checker
    wait $checker 2>/dev/null
    # Copies that outlive it would go on for many seconds; a copy told of the death ends at once.
    for i in $(seq 50); do
      pgrep -f -- "--assets $1/assets" > /dev/null || exit 0
      sleep 0.1
    done
    echo "copies of level_check are still running after it was killed:"
    pgrep -a -f -- "--assets $1/assets"
    for copy in $(pgrep -f -- "--assets $1/assets"); do kill -KILL $copy; done
    exit 1
  ]=] "${CHECKER}" "${WORK}"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE "${WORK}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${out}${err}")
endif()
