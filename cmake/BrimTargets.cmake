# Shared settings for the project's targets.

set(BRIM_WARNINGS -Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # libstdc++ 12's std::stable_sort calls its own deprecated get_temporary_buffer, which clang reports at
  # every use.
  list(APPEND BRIM_WARNINGS -Wno-deprecated-declarations)
endif()

# Sanitizer builds stop at the first report, so a test that triggers one fails.
set(BRIM_SANITIZE_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
if(BRIM_FUZZ)
  # Coverage counters for libFuzzer in the game's and tools' objects, so the fuzz targets link against the
  # same libraries the tests use (one build for both). The tests' and benchmarks' own sources go without:
  # no fuzz target links them, and the counters made them about a fifth slower to compile.
  set(BRIM_COVERAGE_FLAGS -fsanitize=fuzzer-no-link)
endif()

function(brim_apply_options target)
  target_compile_options(${target} PRIVATE ${BRIM_WARNINGS})
  if(BRIM_SANITIZE)
    target_compile_options(${target} PRIVATE ${BRIM_SANITIZE_FLAGS})
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT folder MATCHES "^(tests|bench)(/|$)")
      target_compile_options(${target} PRIVATE ${BRIM_COVERAGE_FLAGS})
    endif()
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(BRIM_PCH)
    # Decided once the folder's CMakeLists has added every source.
    # (EVAL, so the call gets today's values: a deferred call reads its variables when it runs.)
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL brim_precompile [[${target}]] [[${CMAKE_CURRENT_SOURCE_DIR}]])")
  endif()
endfunction()

# Precompiled headers: the standard and third-party headers nearly every file includes, and for the game's
# folders the engine's most included headers. A target of one or two sources gains nothing from them.
set(BRIM_PCH_STANDARD <algorithm> <chrono> <cstdint> <functional> <map> <memory> <optional> <string>
                      <string_view> <tuple> <unordered_map> <utility> <variant> <vector> <nlohmann/json.hpp>)
set(BRIM_PCH_ENGINE engine/base/Log.h engine/base/Event.h engine/base/Vector2.h engine/base/Vector3.h
                    engine/base/Color.h engine/base/Rect.h engine/tasks/Task.h engine/text/JsonCodec.h
                    engine/text/OrderedDictionary.h engine/text/DateTime.h engine/core/GameObject.h)
# The game's tests also share the tables, the save, the UI station and the headless fixture. (A change to
# these lists rewrites each target's cmake_pch.hxx without a newer time: delete the build's *.pch files.)
set(BRIM_PCH_GAME_TESTS data/tables/manager/TableManager.h data/save/SaveDataSystem.h ui/station/UIStation.h
                        engine/testing/HeadlessFixture.h player/items/ItemManager.h)
function(brim_precompile target source_dir)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(count LESS 3)
    return()
  endif()
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${source_dir})
  set(headers ${BRIM_PCH_STANDARD})
  if(NOT folder MATCHES "^engine")
    foreach(header ${BRIM_PCH_ENGINE})
      list(APPEND headers "${CMAKE_SOURCE_DIR}/${header}")
    endforeach()
  endif()
  if(folder MATCHES "^tests" OR folder MATCHES "^engine/testing")
    list(APPEND headers <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  if(folder MATCHES "^tests" AND NOT folder MATCHES "^tests/engine")
    foreach(header ${BRIM_PCH_GAME_TESTS})
      list(APPEND headers "${CMAKE_SOURCE_DIR}/${header}")
    endforeach()
  endif()
  list(TRANSFORM headers PREPEND "$<$<COMPILE_LANGUAGE:CXX>:")
  list(TRANSFORM headers APPEND ">")
  target_precompile_headers(${target} PRIVATE ${headers})
  # Without its time stamp a precompiled header can come from the compiler cache.
  target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Xclang -fno-pch-timestamp>)
endfunction()

# brim_library(name SOURCES ... DEPS ...): one static library per folder.
function(brim_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  brim_apply_options(${name})
  if(BRIM_SANITIZE)
    target_link_options(${name} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()

# brim_needs_content(target): the target reads the built content folder at run time, so it links after
# the content is complete (a dependency of the link step only: its sources need not wait for the art).
function(brim_needs_content target)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${BRIM_CONTENT_STAMP})
endfunction()

# brim_test(name SOURCES ... DEPS ...): one GoogleTest executable registered with CTest.
function(brim_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} engine_test_main GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE BRIM_CONTENT_DIR="${BRIM_CONTENT_DIR}"
                                             BRIM_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")
  brim_apply_options(${name})
  if(BRIM_SANITIZE)
    # The code under test keeps the build's optimisation; the test sources themselves build faster
    # unoptimised (about a quarter of the sanitizer build's compile time) and run about as fast.
    target_compile_options(${name} PRIVATE -O0)
  endif()
  if(BRIM_UNITY_TESTS)
    # Each batch compiles the shared headers once for several sources; every test still registers and runs
    # on its own.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${BRIM_UNITY_BATCH})
  endif()
  brim_needs_content(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# brim_bench(name SOURCES ... DEPS ...): one Google Benchmark executable with the shared main
# (bench/support). With the tests, CTest smoke-runs it: every case once, briefly (BRIM_BENCH_SMOKE), so a
# benchmark that stops building or crashes fails the suite.
function(brim_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} bench_support benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE BRIM_CONTENT_DIR="${BRIM_CONTENT_DIR}")
  brim_apply_options(${name})
  if(BRIM_BUILD_TESTS)
    add_test(NAME bench_smoke_${name} COMMAND ${name} --benchmark_min_time=0)
    set_tests_properties(bench_smoke_${name} PROPERTIES ENVIRONMENT BRIM_BENCH_SMOKE=1 LABELS bench TIMEOUT 300)
  endif()
endfunction()
