# GoogleTest: Debian's package natively; built from Debian's sources with the
# cross compiler for the Windows side.
if(ZANDOR_WINDOWS)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
else()
  find_package(GTest REQUIRED)
endif()

# Where scripts/run-test keeps each program's output, GoogleTest report and
# exit code; scripts/test-report reads them back test by test.
set(ZANDOR_TEST_RESULTS_DIR ${CMAKE_BINARY_DIR}/test-results CACHE INTERNAL "Results of the test programs")

# The generated test media and the tests' private audio server; set here so
# every test directory sees them on the first configure, whatever its order.
set(ZANDOR_TEST_MEDIA_DIR ${CMAKE_BINARY_DIR}/test-media CACHE INTERNAL "Directory of the test MP3s")
# A socket path must stay short, so the server's directory is under /tmp,
# one per build tree.
string(MD5 tree_hash ${CMAKE_BINARY_DIR})
string(SUBSTRING ${tree_hash} 0 10 tree_hash)
set(ZANDOR_TEST_AUDIO_DIR /tmp/zandor-audio-${tree_hash} CACHE INTERNAL "Runtime directory of the tests' PulseAudio")

# zandor_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l] [MEDIA]
#                 [SHARDS n] [COST seconds])
# One test program, run by ctest as one test: a Wine start costs seconds, so
# its tests share one process and are reported by name from its XML report.
# A Windows program takes one lane (a prefix and a display of its own) when
# ctest is given lanes (scripts/test.sh does); otherwise it runs in the
# default prefix.
# MEDIA: the tests play or list the generated MP3s, which tests/media makes
# with its private audio server (the fixture zandor_media).
# SHARDS: for a program that mostly waits out its hosts' limits, its tests
# are split n ways (GoogleTest's sharding), each share a ctest test of its own
# (NAME.1 ... NAME.n) that takes a lane of its own, so the shares wait side by
# side.
# COST: about how many seconds the program (each share) takes, so that ctest
# starts the long ones first even where it has no times of its own yet.
function(zandor_add_test name)
  cmake_parse_arguments(T "MEDIA" "SHARDS;COST" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  zandor_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  set(properties TIMEOUT 600)
  if(T_COST)
    list(APPEND properties COST ${T_COST})
  endif()
  if(T_LABELS)
    list(APPEND properties LABELS "${T_LABELS}")
  endif()
  if(ZANDOR_WINDOWS)
    list(APPEND properties RESOURCE_GROUPS lanes:1)
  endif()
  if(T_MEDIA)
    target_compile_definitions(${name} PRIVATE ZANDOR_TEST_MEDIA_DIR="${ZANDOR_TEST_MEDIA_DIR}")
    list(APPEND properties FIXTURES_REQUIRED zandor_media ENVIRONMENT ZANDOR_AUDIO_DIR=${ZANDOR_TEST_AUDIO_DIR})
  endif()
  if(NOT T_SHARDS OR T_SHARDS LESS 2)
    add_test(NAME ${name}
      COMMAND ${PROJECT_SOURCE_DIR}/scripts/run-test ${ZANDOR_TEST_RESULTS_DIR} ${name} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES ${properties})
    return()
  endif()
  math(EXPR last "${T_SHARDS} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    add_test(NAME ${name}.${number}
      COMMAND ${CMAKE_COMMAND} -E env GTEST_TOTAL_SHARDS=${T_SHARDS} GTEST_SHARD_INDEX=${index}
              ${PROJECT_SOURCE_DIR}/scripts/run-test ${ZANDOR_TEST_RESULTS_DIR} ${name}.${number}
              $<TARGET_FILE:${name}>)
    set_tests_properties(${name}.${number} PROPERTIES ${properties})
  endforeach()
endfunction()

# zandor_add_script_test(NAME SCRIPT [ARGS...]): a test written as a script;
# it is reported under its own name, or by the "[ RUN      ]"/"[       OK ]"
# lines it prints, as a GoogleTest program's output is.
function(zandor_add_script_test name script)
  add_test(NAME ${name}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/run-test ${ZANDOR_TEST_RESULTS_DIR} ${name} ${script} ${ARGN})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
