# kelvane_library(<name> [LINKS <targets>...])
# A shared library from <dir>/src/*.cpp with public headers under <dir>/include.
function(kelvane_library name)
  cmake_parse_arguments(ARG "" "" "LINKS;PRIVATE_LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
                                     PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  set_target_properties(${name} PROPERTIES BUILD_RPATH "$ORIGIN" INSTALL_RPATH "$ORIGIN")
endfunction()

# kelvane_tests(<name> [LINKS <targets>...])
# One test program from <dir>/tests/*.cpp; every test case becomes a CTest test.
function(kelvane_tests name)
  if(NOT KELVANE_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES BUILD_RPATH "$ORIGIN/../lib")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "KELVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# kelvane_benchmarks(<name> [LINKS <targets>...])
# One Google Benchmark program from <dir>/benchmarks/*.cpp; built with the tests, run by hand.
function(kelvane_benchmarks name)
  if(NOT KELVANE_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  find_package(benchmark REQUIRED)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/benchmarks/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES BUILD_RPATH "$ORIGIN/../lib")
endfunction()

# kelvane_plugin(<id> SOURCES <files>... [MANIFEST <file>] [LINKS <targets>...] [DIRECTORY <dir>])
# A plugin library that the container opens at run time: <dir>/<id>/kelvane_plugin_<id>.so with only its entry
# point exported, beside the manifest.json made from MANIFEST (@PROJECT_VERSION@ and the like are filled in).
# <dir> is the build tree's plugins directory (lib/kelvane/plugins, where the programs in bin look) unless
# given. The target is named kelvane_plugin_<id>.
function(kelvane_plugin id)
  cmake_parse_arguments(ARG "" "MANIFEST;DIRECTORY" "SOURCES;LINKS" ${ARGN})
  if(NOT ARG_DIRECTORY)
    set(ARG_DIRECTORY ${CMAKE_BINARY_DIR}/lib/kelvane/plugins)
  endif()
  set(name kelvane_plugin_${id})
  set(directory ${ARG_DIRECTORY}/${id})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kelvane_container ${ARG_LINKS})
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".so" OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${directory}
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    # <prefix>/lib/kelvane/plugins/<id> to <prefix>/lib, where the libraries it links lie.
    BUILD_RPATH "$ORIGIN/../../.." INSTALL_RPATH "$ORIGIN/../../..")
  if(ARG_MANIFEST)
    configure_file(${ARG_MANIFEST} ${directory}/manifest.json @ONLY)
  endif()
endfunction()
