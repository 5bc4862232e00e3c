# ctest script: installs the build into a scratch prefix, as a player's `cmake --install` would, and
# checks the installed tree: the files a desktop looks for are there, and the installed program runs
# on the assets installed beside it (its start line names them) and draws what the build's draws.
# cmake -DBUILD=<build folder> -DWORK=<scratch folder> -DGAME=<the build's drommeldash> -DVERSION=<v>
#       -DAPP_ID=<metainfo id> -P InstallCheck.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/stage RESULT_VARIABLE status
                OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (status ${status}):\n${err}")
endif()
set(stage ${WORK}/stage)
set(expected bin/drommeldash lib/drommeldash/drommeldash-video.so share/drommeldash/scenes/Main.json share/drommeldash/fonts/DejaVuSans-Bold.ttf
             share/drommeldash/fonts/LICENSE-DejaVu.txt share/applications/drommeldash.desktop
             share/metainfo/${APP_ID}.metainfo.xml share/man/man6/drommeldash.6.gz share/doc/drommeldash/LICENSE)
foreach(size 16 22 24 32 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/drommeldash.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${stage}/${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()
file(GLOB_RECURSE notes RELATIVE ${stage} ${stage}/share/drommeldash/*.md)
if(notes)
  message(FATAL_ERROR "the install carries the developers' notes: ${notes}")
endif()

set(run --headless --seconds 1 --level 2)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DROMMELDASH_ASSETS ${stage}/bin/drommeldash ${run}
                        --data-dir ${WORK}/data-installed --screenshot ${WORK}/installed.png
                RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed game failed (status ${status}):\n${err}")
endif()
if(NOT err MATCHES "drommeldash ${VERSION}: assets ${stage}/share/drommeldash,")
  message(FATAL_ERROR "the installed game did not use the assets installed beside it:\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DROMMELDASH_ASSETS ${GAME} ${run} --data-dir ${WORK}/data-build
                        --screenshot ${WORK}/build.png OUTPUT_QUIET ERROR_QUIET)
file(SHA256 ${WORK}/installed.png installed)
file(SHA256 ${WORK}/build.png built)
if(NOT installed STREQUAL built)
  message(FATAL_ERROR "the installed game draws another picture than the build's: ${WORK}/installed.png")
endif()
file(REMOVE_RECURSE ${WORK})
