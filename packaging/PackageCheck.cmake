# ctest script: builds the Debian package into a scratch folder and checks it: lintian finds no
# error and no warning but the ones named below; its dependencies name the font package and the
# libraries it links; and the game unpacked from it (with the fonts Debian's font package would
# bring) runs headless from its own layout and draws the same picture as the build's game.
# cmake -DBUILD=<build folder> -DWORK=<scratch folder> -DGAME=<the build's drommeldash>
#       -DFONTS=<Debian's DejaVu folder> -P PackageCheck.cmake
cmake_minimum_required(VERSION 3.25)  # if(IN_LIST)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND cpack --config ${BUILD}/CPackConfig.cmake -G DEB -B ${WORK}/out RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB debs ${WORK}/out/drommeldash_*.deb)
if(NOT status EQUAL 0 OR NOT debs)
  message(FATAL_ERROR "cpack -G DEB failed (status ${status}):\n${out}")
endif()
list(GET debs 0 deb)

execute_process(COMMAND dpkg-deb -f ${deb} Depends OUTPUT_VARIABLE depends)
foreach(needed fonts-dejavu-core libsdl2-2.0-0 libbox2d2 libsqlite3-0)
  if(NOT depends MATCHES "(^|, )${needed}( |,|\n|$)")
    message(FATAL_ERROR "the package does not depend on ${needed}: ${depends}")
  endif()
endforeach()

# Unpacked, with the fonts in the place the package's links point at.
execute_process(COMMAND dpkg-deb -x ${deb} ${WORK}/root COMMAND_ERROR_IS_FATAL ANY)
if(NOT EXISTS ${WORK}/root/usr/lib/drommeldash/drommeldash-video.so)
  message(FATAL_ERROR "the package lacks the video module where /usr/games/drommeldash looks for it")
endif()
file(MAKE_DIRECTORY ${WORK}/root${FONTS})
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT IS_SYMLINK ${WORK}/root/usr/share/drommeldash/fonts/${font})
    message(FATAL_ERROR "the package ships ${font} instead of linking to fonts-dejavu-core's")
  endif()
  file(COPY ${FONTS}/${font} DESTINATION ${WORK}/root${FONTS})
endforeach()
set(run --headless --seconds 1 --level 2)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DROMMELDASH_ASSETS ${WORK}/root/usr/games/drommeldash ${run}
                        --data-dir ${WORK}/data-package --screenshot ${WORK}/package.png
                RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the packaged game failed (status ${status}):\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DROMMELDASH_ASSETS ${GAME} ${run} --data-dir ${WORK}/data-build
                        --screenshot ${WORK}/build.png RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
file(SHA256 ${WORK}/package.png packaged)
file(SHA256 ${WORK}/build.png built)
if(NOT packaged STREQUAL built)
  message(FATAL_ERROR "the packaged game draws another picture than the build's: ${WORK}/package.png, ${WORK}/build.png")
endif()

find_program(lintian lintian)
if(NOT lintian)
  message("SKIPPED: lintian is not installed (Debian package lintian; scripts/setup.sh installs it); the package "
          "was built and runs")
  return()
endif()
# Errors fail, and so does any warning but these, each with its reason:
# - maintscript-calls-ldconfig: CPack writes a postinst and a postrm that call ldconfig whenever a
#   shared object is in a folder under /usr/lib, here the video module in /usr/lib/drommeldash, a
#   private folder ldconfig does not read. The call does nothing; CPack has no switch to leave it out,
#   and scripts of our own in its place would be empty ones, which lintian warns about as well.
# Info lines pass (the hardening notes of a build that is not Debian's own).
set(accepted_warnings maintscript-calls-ldconfig)
execute_process(COMMAND ${lintian} ${deb} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REGEX MATCHALL "(^|\n)[EW]: drommeldash[^:]*: [a-z0-9-]+" findings "${out}")
set(problems "")
foreach(finding ${findings})
  string(REGEX MATCH "([EW]): drommeldash[^:]*: ([a-z0-9-]+)" _ "${finding}")
  if(CMAKE_MATCH_1 STREQUAL "E" OR NOT CMAKE_MATCH_2 IN_LIST accepted_warnings)
    string(APPEND problems "  ${CMAKE_MATCH_1}: ${CMAKE_MATCH_2}\n")
  endif()
endforeach()
if(NOT problems STREQUAL "" OR out MATCHES "(^|\n)E: ")
  message(FATAL_ERROR "lintian:\n${problems}\n${out}")
endif()
file(REMOVE_RECURSE ${WORK})
