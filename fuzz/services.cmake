# Fuzz targets of the services' documents: the remote configuration and the "ad_inhouse" list.
# Included from the fuzz folder's CMakeLists.txt in a clang build; libFuzzer supplies main().
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_executable(fuzz_remote_config ${CMAKE_CURRENT_LIST_DIR}/remote_config_fuzz.cpp)
  target_link_libraries(fuzz_remote_config PRIVATE dd_services)
  add_executable(fuzz_ad_inhouse ${CMAKE_CURRENT_LIST_DIR}/ad_inhouse_fuzz.cpp)
  target_link_libraries(fuzz_ad_inhouse PRIVATE dd_game)
  foreach(target fuzz_remote_config fuzz_ad_inhouse)
    set_target_properties(${target} PROPERTIES CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  endforeach()
endif()
