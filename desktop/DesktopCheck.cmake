# ctest script: checks one of the desktop files the build makes, with the desktop's own tools
# where there are some. A tool that is not installed skips its check, naming the package.
# cmake -DCHECK=<name> -DSOURCE=<desktop/> -DBUILT=<its build folder> -DMETAINFO=<file> -DGAME=<drommeldash>
#       -DICON_SIZES=<list> -DREADME=<README.md> -P DesktopCheck.cmake

# need(tool package): sets ${tool} to the tool's path, or ends the script with the skip line.
macro(need tool package)
  find_program(${tool} ${tool})
  if(NOT ${tool})
    message("SKIPPED: ${tool} is not installed (Debian package ${package}; scripts/setup.sh installs it)")
    return()
  endif()
endmacro()

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/PngSize.cmake)

# Runs a checker and fails on a bad status or on anything it says beyond `quiet_pattern`.
function(run_clean)
  cmake_parse_arguments(ARG "" "QUIET" "COMMAND" ${ARGN})
  execute_process(COMMAND ${ARG_COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(said "${out}${err}")
  if(ARG_QUIET)
    string(REGEX REPLACE "${ARG_QUIET}" "" said "${said}")
  endif()
  string(STRIP "${said}" said)
  if(NOT status EQUAL 0 OR NOT said STREQUAL "")
    message(FATAL_ERROR "${ARG_COMMAND}: status ${status}\n${out}${err}")
  endif()
endfunction()

if(CHECK STREQUAL "desktop_entry_valid")
  need(desktop-file-validate desktop-file-utils)
  run_clean(COMMAND ${desktop-file-validate} ${SOURCE}/drommeldash.desktop)

elseif(CHECK STREQUAL "metainfo_valid")
  need(appstreamcli appstream)
  # --no-net: the screenshots are published with a release, after the build that makes them.
  # Info lines pass: the id's domain is not one the validator knows.
  execute_process(COMMAND ${appstreamcli} validate --no-net ${METAINFO} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate:\n${out}")
  endif()
  # Every screenshot named is one the build took, of the size the metainfo gives.
  file(READ ${METAINFO} xml)
  string(REGEX MATCHALL "<image [^>]*>[^<]*</image>" images "${xml}")
  if(NOT images)
    message(FATAL_ERROR "the metainfo names no screenshot")
  endif()
  foreach(image ${images})
    string(REGEX MATCH "width=\"([0-9]+)\" height=\"([0-9]+)\">[^<]*/([^/<]+)</image>" _ "${image}")
    expect_png(${BUILT}/screenshots/${CMAKE_MATCH_3} "${CMAKE_MATCH_1}x${CMAKE_MATCH_2}"
               "screenshot the metainfo names")
  endforeach()
  string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]+)</launchable>" _ "${xml}")
  if(NOT EXISTS ${SOURCE}/${CMAKE_MATCH_1})
    message(FATAL_ERROR "the metainfo launches ${CMAKE_MATCH_1}, which is not the game's desktop entry")
  endif()

elseif(CHECK STREQUAL "man_page_renders")
  need(man man-db)
  # groff's warnings (an unknown macro, a bad escape) go to standard error: any is a fault.
  set(ENV{MANWIDTH} 80)
  set(ENV{MANPAGER} cat)
  set(ENV{PAGER} cat)
  execute_process(COMMAND ${man} --warnings -E UTF-8 -l ${BUILT}/drommeldash.6.gz RESULT_VARIABLE status
                  OUTPUT_VARIABLE page ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "man -l: status ${status}\n${err}")
  endif()
  foreach(heading NAME SYNOPSIS OPTIONS ENVIRONMENT "EXIT STATUS")
    if(NOT page MATCHES "\n${heading}\n")
      message(FATAL_ERROR "the page has no ${heading} section:\n${page}")
    endif()
  endforeach()

elseif(CHECK STREQUAL "man_page_lists_every_flag")
  # The program's usage, the README's flag table and the page name the same flags.
  execute_process(COMMAND ${GAME} --help RESULT_VARIABLE status OUTPUT_VARIABLE usage)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "drommeldash --help: status ${status}")
  endif()
  string(REGEX MATCHALL "\n  --[a-z-]+" flags "${usage}")
  string(REPLACE "\n  " "" flags "${flags}")
  if(NOT flags)
    message(FATAL_ERROR "no flags in the usage text:\n${usage}")
  endif()
  file(READ ${SOURCE}/drommeldash.6.in page)
  file(READ ${README} readme)
  set(problems "")
  foreach(flag ${flags})
    string(REPLACE "-" "\\-" roff "${flag}")
    # An option's own paragraph: .TP, then the flag in bold.
    string(FIND "${page}" ".TP\n.B ${roff}\n" plain)
    string(FIND "${page}" ".TP\n.BI ${roff} \"" valued)
    if(plain EQUAL -1 AND valued EQUAL -1)
      string(APPEND problems "  the manual page has no paragraph for ${flag}\n")
    endif()
    string(FIND "${readme}" "\n| `${flag}" row)
    if(row EQUAL -1)
      string(APPEND problems "  the README's flag table has no row for ${flag}\n")
    endif()
  endforeach()
  # And nothing the program no longer takes.
  string(REGEX MATCHALL "\n\\.BI? \\\\-\\\\-[a-z\\\\-]+" documented "${page}")
  foreach(entry ${documented})
    string(REGEX REPLACE "\n\\.BI? " "" entry "${entry}")
    string(REPLACE "\\-" "-" entry "${entry}")
    list(FIND flags "${entry}" at)
    if(at EQUAL -1)
      string(APPEND problems "  the manual page documents ${entry}, which --help does not list\n")
    endif()
  endforeach()
  if(NOT problems STREQUAL "")
    message(FATAL_ERROR "the flags are out of step:\n${problems}")
  endif()

elseif(CHECK STREQUAL "icons_in_every_size")
  foreach(size ${ICON_SIZES})
    expect_png(${BUILT}/icons/${size}x${size}/drommeldash.png "${size}x${size}" "icon of ${size} px")
  endforeach()

else()
  message(FATAL_ERROR "no check named '${CHECK}'")
endif()
