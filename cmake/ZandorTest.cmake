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
include(GoogleTest)

# zandor_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l] [MEDIA])
# One test program; its tests are listed by running it (through Wine on the
# Windows side), so the discovery limit covers a slow first Wine start.
# MEDIA: the tests play or list the generated MP3s, which tests/media makes
# with its private audio server (the fixture zandor_media).
function(zandor_add_test name)
  cmake_parse_arguments(T "MEDIA" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  zandor_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  set(properties LABELS "${T_LABELS}" TIMEOUT 300)
  if(T_MEDIA)
    target_compile_definitions(${name} PRIVATE ZANDOR_TEST_MEDIA_DIR="${ZANDOR_TEST_MEDIA_DIR}")
    list(APPEND properties FIXTURES_REQUIRED zandor_media ENVIRONMENT ZANDOR_AUDIO_DIR=${ZANDOR_TEST_AUDIO_DIR})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 120
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ${properties})
endfunction()
