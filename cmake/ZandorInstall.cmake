# What `cmake --install` lays out, for a project outside this tree:
#   bin/                     zandor.exe, zhost.exe, the stand-in host, zandorhost.dll
#   lib/                     the static libraries (and the DLL's import library)
#   include/zandor/          host/, util/, desktop/, text/ and platform/ headers, as included here
#   lib/cmake/zandor/        the package: find_package(zandor), zandor::host ...
#   share/zandor/            the reference, the examples, the stand-in's README
# The package file is written by hand rather than exported: the libraries'
# include directories name this source tree, which an installed tree must not.
include(CMakePackageConfigHelpers)

set(ZANDOR_INSTALL_CMAKEDIR lib/cmake/zandor)

foreach(dir host util desktop text platform)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${dir}/ DESTINATION include/zandor/${dir}
    FILES_MATCHING PATTERN "*.h")
endforeach()

set(zandor_installed_libraries zandor_text zandor_platform zandor_wait zandor_util zandor_desktop zandor_host_core zandor_host)
install(TARGETS ${zandor_installed_libraries} ARCHIVE DESTINATION lib)
install(TARGETS zandor standin RUNTIME DESTINATION bin)
foreach(optional zhost zandorhost)
  if(TARGET ${optional})
    install(TARGETS ${optional} RUNTIME DESTINATION bin LIBRARY DESTINATION bin ARCHIVE DESTINATION lib)
  endif()
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/standin/README.md DESTINATION share/zandor/standin)
if(EXISTS ${PROJECT_SOURCE_DIR}/docs/reference.md)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/reference.md DESTINATION share/zandor/docs)
endif()
if(EXISTS ${PROJECT_SOURCE_DIR}/examples)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION share/zandor/examples)
endif()

foreach(short text platform wait util desktop host_core host)
  set(ZANDOR_LIB_${short} ${CMAKE_STATIC_LIBRARY_PREFIX}zandor_${short}${CMAKE_STATIC_LIBRARY_SUFFIX})
endforeach()
set(ZANDOR_PACKAGE_HAS_DLL OFF)
if(TARGET zandorhost)
  set(ZANDOR_PACKAGE_HAS_DLL ON)
  set(ZANDOR_DLL_NAME zandorhost.dll)
  set(ZANDOR_IMPLIB_NAME libzandorhost.dll.a)
  # The C header beside include/zandor/, and the .def for other linkers
  # (lib /def:zandorhost.def, or dlltool).
  install(FILES ${PROJECT_SOURCE_DIR}/sdk/dll/zandorhost.h DESTINATION include)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    install(FILES ${PROJECT_SOURCE_DIR}/sdk/dll/zandorhost-i686.def DESTINATION lib RENAME zandorhost.def)
  else()
    install(FILES ${PROJECT_SOURCE_DIR}/sdk/dll/zandorhost.def DESTINATION lib)
  endif()
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/package/zandorConfig.cmake.in
  ${CMAKE_BINARY_DIR}/package/zandorConfig.cmake @ONLY)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/zandorConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/zandorConfig.cmake
  ${CMAKE_BINARY_DIR}/package/zandorConfigVersion.cmake
  DESTINATION ${ZANDOR_INSTALL_CMAKEDIR})

# Everything the install lays out, built in one step (scripts/package.sh).
add_custom_target(zandor_installed)
add_dependencies(zandor_installed ${zandor_installed_libraries} zandor standin)
foreach(optional zhost zandorhost)
  if(TARGET ${optional})
    add_dependencies(zandor_installed ${optional})
  endif()
endforeach()
