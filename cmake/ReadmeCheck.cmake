# ctest script: the README says what the project holds. Fails when its Layout leaves out a module
# of src/platform, its tools list leaves out a tool or a flag of level_check, its count of made
# levels or the reward video's length is not the one the assets have.
# cmake -DROOT=<source folder> -P ReadmeCheck.cmake
file(READ ${ROOT}/README.md readme)
set(problems "")

file(GLOB modules LIST_DIRECTORIES true RELATIVE ${ROOT}/src/platform ${ROOT}/src/platform/*)
foreach(module ${modules})
  if(IS_DIRECTORY ${ROOT}/src/platform/${module})
    string(FIND "${readme}" "\n  ${module}/ " at)
    if(at EQUAL -1)
      string(APPEND problems "  the Layout lacks src/platform/${module}/\n")
    endif()
  endif()
endforeach()

file(GLOB tools LIST_DIRECTORIES true RELATIVE ${ROOT}/tools ${ROOT}/tools/*)
foreach(tool ${tools})
  if(EXISTS ${ROOT}/tools/${tool}/CMakeLists.txt)
    string(FIND "${readme}" "tools/${tool}/${tool}" at)
    if(at EQUAL -1)
      string(APPEND problems "  the Tools list lacks tools/${tool}\n")
    endif()
  endif()
endforeach()

# Every [--flag of the checker's usage text is in the README's line for it.
file(STRINGS ${ROOT}/tools/level_check/level_check.cpp usage REGEX "usage: level_check|^ +\"  +\\[")
string(REGEX MATCHALL "\\[-[-a-z]+" flags "${usage}")
# Brackets would keep CMake from splitting the list: the flags go without them.
string(REPLACE "[" "" flags "${flags}")
list(REMOVE_DUPLICATES flags)
string(REGEX MATCH "tools/level_check/level_check [^`]*" line "${readme}")
foreach(flag ${flags})
  string(FIND "${line}" "[${flag}" at)
  if(at EQUAL -1)
    string(APPEND problems "  the level_check line lacks ${flag}\n")
  endif()
endforeach()

# Levels with something in them are made; the rest are placeholders.
file(GLOB levels ${ROOT}/assets/levels/Level_*.json)
set(made 0)
foreach(level ${levels})
  file(READ ${level} text)
  string(FIND "${text}" "\"children\"" at)
  if(NOT at EQUAL -1)
    math(EXPR made "${made} + 1")
  endif()
endforeach()
if(NOT readme MATCHES "across ${made}[ \n]+hand-made levels")
  string(APPEND problems "  the README does not say 'across ${made} hand-made levels'\n")
endif()

file(READ ${ROOT}/assets/settings/ad_networks.json ads)
string(JSON video GET "${ads}" primary rewarded adSeconds)
if(NOT readme MATCHES "video of ${video} seconds")
  string(APPEND problems "  the README does not give the reward video's ${video} seconds\n")
endif()

if(NOT problems STREQUAL "")
  message(FATAL_ERROR "README.md is out of date:\n${problems}")
endif()
