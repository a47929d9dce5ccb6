set(KELVANE_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# kelvane_precompile(<target> [<headers>...])
# Precompiles the standard headers nearly every file includes, and the given ones, once per target. Test
# programs gain from it (GoogleTest's headers are heavy), and so do the QML modules of a test tree (below);
# other libraries do not, in unity batches or without.
function(kelvane_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <atomic> <chrono> <cstdint> <functional> <map> <memory> <mutex> <optional> <set> <string>
    <string_view> <thread> <unordered_map> <utility> <variant> <vector> ${ARGN})
  if(CCACHE_PROGRAM)
    set_target_properties(${target} PROPERTIES
      CXX_COMPILER_LAUNCHER "sh;${KELVANE_CMAKE_DIR}/fresh_pch.sh;${CCACHE_PROGRAM}")
  endif()
endfunction()

# kelvane_unity(<target>)
# Compiles the target's sources in batches of a dozen, each batch one translation unit: headers are parsed once a
# batch instead of once a file, which is most of a clean build's cost. File-local names must therefore be unique
# within a target; a source that cannot share a unit says why and sets SKIP_UNITY_BUILD_INCLUSION. Only with
# KELVANE_UNITY on.
function(kelvane_unity target)
  if(NOT KELVANE_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE 12)
endfunction()

# kelvane_qml_bytecode(<target>)
# In an unoptimised (test) tree the QML module's documents are compiled to bytecode alone: qmlcachegen's C++
# translation of their functions costs more to compile than the tests gain from it. Optimised trees keep it.
# A document's unit is then its bytecode and Qt's private QML header, five seconds to parse and nearly all of
# its cost, so the header is precompiled once for the module (its type registrations include it too).
function(kelvane_qml_bytecode target)
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    set_property(TARGET ${target} APPEND PROPERTY QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    kelvane_precompile(${target} <QtQml/qqmlprivate.h>)
  endif()
endfunction()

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
  kelvane_unity(${name})
endfunction()

# kelvane_tests(<name> [LINKS <targets>...] [PEER_SUITES <suites>...] [ALONE_SUITES <suites>...]
#               [ENVIRONMENT <NAME=value>...] [EXCLUDE <files>...])
# One test program from <dir>/tests/*.cpp but the EXCLUDE'd ones (relative to <dir>; a library of their own
# that the program links, shared with the benchmarks). The suites of one area (a folder under tests/, or a file
# directly in it) run together as one CTest test "<lib>.<area>": a sanitized program's start costs a second or
# more of CPU, which a test per suite paid hundreds of times. A suite that starts real peers or daemons (its name
# ends in "Peer", or it is listed in PEER_SUITES) runs each case in a process of its own, "<lib>.<Suite>.<Case>",
# labelled "peer". A suite that must not share its process (ALONE_SUITES) runs alone as "<lib>.<Suite>".
# "<lib>.suites" fails when the program holds a suite that was not registered, so no test is
# ever skipped silently.
function(kelvane_tests name)
  if(NOT KELVANE_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LINKS;PEER_SUITES;ALONE_SUITES;ENVIRONMENT;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES BUILD_RPATH "$ORIGIN/../lib")
  kelvane_precompile(${name} <gtest/gtest.h> <gmock/gmock.h>)
  kelvane_unity(${name})

  string(REGEX REPLACE "^kelvane_(.*)_tests$" "\\1" lib ${name})
  set(environment "KELVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR}" "ASAN_OPTIONS=handle_sigill=1" ${ARG_ENVIRONMENT})
  set(space "[ \t\r\n]*")
  set(identifier "[A-Za-z_][A-Za-z0-9_]*")
  set(suites "")
  set(areas "")
  foreach(source IN LISTS sources)
    # Test files are read here, so a new case must configure again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR}/tests ${source})
    if(relative MATCHES "^([^/]+)/")
      set(area ${CMAKE_MATCH_1})
    else()
      get_filename_component(area ${relative} NAME_WE)
      string(REGEX REPLACE "_tests?$" "" area ${area})
    endif()
    file(READ ${source} text)
    string(PREPEND text "\n")
    string(REGEX MATCHALL "[^A-Za-z0-9_](TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\(${space}${identifier}${space},${space}${identifier}"
           found "${text}")
    foreach(match IN LISTS found)
      string(REGEX REPLACE "^.*\\(${space}(${identifier})${space},${space}(${identifier})$" "\\1;\\2" pair "${match}")
      list(GET pair 0 suite)
      list(GET pair 1 case)
      if(suite MATCHES "Peer$" OR suite IN_LIST ARG_PEER_SUITES)
        # Plain, parameterised ("<prefix>/Suite.Case/<n>") and typed ("Suite/<n>.Case") names of one case.
        add_test(NAME ${lib}.${suite}.${case} COMMAND ${name}
                 --gtest_filter=${suite}.${case}:*/${suite}.${case}/*:${suite}/*.${case})
        set_tests_properties(${lib}.${suite}.${case} PROPERTIES LABELS peer ENVIRONMENT "${environment}")
      elseif(suite IN_LIST suites)
        # A suite whose cases span files runs with the area it is first met in.
      elseif(suite IN_LIST ARG_ALONE_SUITES)
        add_test(NAME ${lib}.${suite} COMMAND ${name} --gtest_filter=${suite}.*:*/${suite}.*:${suite}/*.*)
        set_tests_properties(${lib}.${suite} PROPERTIES ENVIRONMENT "${environment}")
      else()
        list(APPEND areas ${area})
        list(APPEND area_${area} "${suite}.*:*/${suite}.*:${suite}/*.*")
      endif()
      list(APPEND suites ${suite})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  list(REMOVE_DUPLICATES areas)
  foreach(area IN LISTS areas)
    string(REPLACE ";" ":" filter "${area_${area}}")
    add_test(NAME ${lib}.${area} COMMAND ${name} --gtest_filter=${filter})
    set_tests_properties(${lib}.${area} PROPERTIES ENVIRONMENT "${environment}")
  endforeach()
  add_test(NAME ${lib}.suites
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> "-DSUITES=${suites}"
                   -P ${KELVANE_CMAKE_DIR}/CheckTestSuites.cmake)
  set_tests_properties(${lib}.suites PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# kelvane_test_paths(<target> [BUILT <macro> <path>]... [SOURCE <macro> <path>]...)
# Path macros of a test program: each <path> lies in the build tree (BUILT) or the source tree (SOURCE), and
# <macro> expands to it found when the program runs (kelvane/testkit/tree_paths.h, which a file that uses the
# macro includes). The compile command then holds no absolute path, so a clone in another folder is served by
# the compiler cache; a SOURCE path needs KELVANE_SOURCE_DIR in the test's environment, as kelvane_tests sets it.
function(kelvane_test_paths target)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/testkit/include)
  set(kind "")
  set(macro "")
  foreach(word IN LISTS ARGN)
    if(word STREQUAL "BUILT" OR word STREQUAL "SOURCE")
      set(kind ${word})
    elseif(macro STREQUAL "")
      set(macro ${word})
    else()
      if(kind STREQUAL "BUILT")
        set(call "::kelvane::testkit::builtPath(\"$<PATH:RELATIVE_PATH,${word},${CMAKE_BINARY_DIR}>\")")
      elseif(kind STREQUAL "SOURCE")
        set(call "::kelvane::testkit::sourcePath(\"$<PATH:RELATIVE_PATH,${word},${CMAKE_SOURCE_DIR}>\")")
      else()
        message(FATAL_ERROR "kelvane_test_paths(${target}): say BUILT or SOURCE before ${macro}")
      endif()
      target_compile_definitions(${target} PRIVATE "${macro}=${call}")
      set(macro "")
    endif()
  endforeach()
  if(NOT macro STREQUAL "")
    message(FATAL_ERROR "kelvane_test_paths(${target}): ${macro} names no path")
  endif()
endfunction()

# kelvane_benchmarks(<name> [LINKS <targets>...])
# One Google Benchmark program from <dir>/benchmarks/*.cpp with the testkit's main, which prints after the
# table the comparisons with the bare library that the program declares (its comparisons.cpp); configured
# with the tests but built only when asked for (`make bench` names them), since no test runs them.
function(kelvane_benchmarks name)
  if(NOT KELVANE_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  find_package(benchmark REQUIRED)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/benchmarks/*.cpp)
  add_executable(${name} EXCLUDE_FROM_ALL ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} kelvane_bench_main)
  set_target_properties(${name} PROPERTIES BUILD_RPATH "$ORIGIN/../lib")
  kelvane_unity(${name})
endfunction()

# kelvane_plugin(<id> SOURCES <files>... [MANIFEST <file>] [LINKS <targets>...] [DIRECTORY <dir>])
# A plugin library that the container opens at run time: <dir>/<id>/kelvane_plugin_<id>.so with only its entry
# point exported (cmake/plugin_exports.map), beside the manifest.json made from MANIFEST (@PROJECT_VERSION@ and the
# like are filled in).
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
    BUILD_RPATH "$ORIGIN/../../.." INSTALL_RPATH "$ORIGIN/../../.."
    LINK_DEPENDS ${KELVANE_CMAKE_DIR}/plugin_exports.map)
  target_link_options(${name} PRIVATE "LINKER:--version-script=${KELVANE_CMAKE_DIR}/plugin_exports.map")
  if(ARG_MANIFEST)
    configure_file(${ARG_MANIFEST} ${directory}/manifest.json @ONLY)
  endif()
endfunction()

# kelvane_ui_plugin(<id> SOURCES <files>... [LINKS <targets>...] [DIRECTORY <dir>])
# A plugin's interface module, which the interface module loader opens at run time:
# <dir>/<id>/kelvane_plugin_<id>_ui.so beside the plugin's own library, linking kelvane_ui (whose registry it
# contributes to) and exporting only its entry point (cmake/ui_plugin_exports.map). <dir> is as for
# kelvane_plugin. The target is named kelvane_plugin_<id>_ui.
function(kelvane_ui_plugin id)
  cmake_parse_arguments(ARG "" "DIRECTORY" "SOURCES;LINKS" ${ARGN})
  if(NOT ARG_DIRECTORY)
    set(ARG_DIRECTORY ${CMAKE_BINARY_DIR}/lib/kelvane/plugins)
  endif()
  set(name kelvane_plugin_${id}_ui)
  add_library(${name} MODULE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kelvane_ui ${ARG_LINKS})
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".so" OUTPUT_NAME ${name} AUTOMOC ON
    LIBRARY_OUTPUT_DIRECTORY ${ARG_DIRECTORY}/${id}
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    BUILD_RPATH "$ORIGIN/../../.." INSTALL_RPATH "$ORIGIN/../../.."
    LINK_DEPENDS ${KELVANE_CMAKE_DIR}/ui_plugin_exports.map)
  target_link_options(${name} PRIVATE "LINKER:--version-script=${KELVANE_CMAKE_DIR}/ui_plugin_exports.map")
endfunction()

# kelvane_header_check(<name> HEADERS <files>... LINKS <targets>...)
# Compiles every header of the list in a translation unit of its own, then all of them in one unit in list
# order and in another in reverse order. A header that leans on what another happened to include before it,
# or whose names change meaning once another header has declared a namespace, fails here rather than in
# whoever includes it next. An object library; nothing links it.
function(kelvane_header_check name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(sources)
  set(index 0)
  set(inOrder "")
  foreach(header IN LISTS ARG_HEADERS)
    # Written only when it changes, so configuring again compiles nothing again.
    file(CONFIGURE OUTPUT ${folder}/alone_${index}.cpp CONTENT "#include \"${header}\"\n" @ONLY)
    list(APPEND sources ${folder}/alone_${index}.cpp)
    string(APPEND inOrder "#include \"${header}\"\n")
    math(EXPR index "${index} + 1")
  endforeach()
  set(reversed ${ARG_HEADERS})
  list(REVERSE reversed)
  set(inReverse "")
  foreach(header IN LISTS reversed)
    string(APPEND inReverse "#include \"${header}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${folder}/in_order.cpp CONTENT "${inOrder}" @ONLY)
  file(CONFIGURE OUTPUT ${folder}/in_reverse.cpp CONTENT "${inReverse}" @ONLY)
  add_library(${name} OBJECT ${sources} ${folder}/in_order.cpp ${folder}/in_reverse.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/KelvaneInterfaceModules.cmake)
