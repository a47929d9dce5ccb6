# kelvane_interface_module(<plugin> <Name> [LINKED] [CATALOGUE <name>] SOURCES <files>... QML <files>...
#                          [LINKS <targets>...])
# A feature's interface module from plugins/<plugin>/ui (the calling directory): the QML module Kelvane.<Name>
# 1.0 of the documents qml/<Type>.qml (and script libraries qml/<name>.js, named with their ending), at
# ":/qt/qml/Kelvane/<Name>/qml/<Type>.qml", compiled ahead of time; the second directory file qml/qmldir
# ("prefer :/qt/qml/Kelvane/<Name>/") beside them, so a document loaded by its address finds its neighbours in
# the module; and the catalogues i18n/<plugin>_<code>.ts, built into ":/i18n/<plugin>/<plugin>_<code>.qm" for
# the interface's 30 languages and the plural-only English one. The
# target is kelvane_plugin_<plugin>_ui: a loadable module in the plugin's directory (kelvane_ui_plugin), or with
# LINKED a static library the program links. CATALOGUE names the catalogues under another word than the plugin's
# (i18n/<name>_<code>.ts into ":/i18n/<name>"). Singletons and documents run from their text are marked by the
# caller (QT_QML_SINGLETON_TYPE, QT_QML_SKIP_CACHEGEN) before the call.
#
# The target `translations` refreshes the catalogues from the documents and SOURCES (the title texts, marked
# with QT_TRANSLATE_NOOP); the test "<plugin>_ui.Catalogues" fails when they are behind.
set(KELVANE_INTERFACE_LANGUAGES
    ru de fr es it pt nl sv da nb fi pl cs sk hu ro bg hr sl et lv lt el tr uk id vi sr sr_Latn eo)

function(kelvane_interface_module plugin name)
  cmake_parse_arguments(ARG "LINKED" "CATALOGUE" "SOURCES;QML;LINKS" ${ARGN})
  set(catalogue ${plugin})
  if(ARG_CATALOGUE)
    set(catalogue ${ARG_CATALOGUE})
  endif()
  find_package(Qt6 6.4 REQUIRED COMPONENTS Core Qml Quick LinguistTools)
  set(target kelvane_plugin_${plugin}_ui)
  if(ARG_LINKED)
    add_library(${target} STATIC ${ARG_SOURCES})
    target_link_libraries(${target} PUBLIC kelvane_ui ${ARG_LINKS})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  else()
    kelvane_ui_plugin(${plugin} SOURCES ${ARG_SOURCES} LINKS ${ARG_LINKS})
  endif()
  # Private: whoever calls a linked module's contribute function names its header folder itself, so the program's
  # other sources keep their compile lines (and their compiler cache).
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/include)
  set_property(GLOBAL PROPERTY KELVANE_INTERFACE_HEADERS_${plugin} ${CMAKE_CURRENT_SOURCE_DIR}/include)

  set(documents)
  foreach(document IN LISTS ARG_QML)
    # A script library ("name.js") is named whole; a document by its type.
    if(document MATCHES "\\.js$")
      list(APPEND documents qml/${document})
    else()
      list(APPEND documents qml/${document}.qml)
    endif()
  endforeach()
  qt_add_qml_module(${target}
    URI Kelvane.${name}
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    NO_PLUGIN
    # Under the module's name beside the program's own module, where qmllint looks for both.
    OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/Kelvane/${name}
    QML_FILES ${documents})
  kelvane_qml_bytecode(${target})
  # The documents may use the program's shared controls (import Kelvane).
  set_property(TARGET ${target} APPEND PROPERTY QT_QML_IMPORT_PATH ${CMAKE_BINARY_DIR}/app/model)
  qt_add_resources(${target} ${target}_documents_dir PREFIX /qt/qml/Kelvane/${name}/qml
                   BASE ${CMAKE_CURRENT_SOURCE_DIR}/qml FILES ${CMAKE_CURRENT_SOURCE_DIR}/qml/qmldir)

  # The catalogues.
  set(texts)
  foreach(file IN LISTS documents ARG_SOURCES)
    list(APPEND texts ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  set(catalogues)
  foreach(code IN LISTS KELVANE_INTERFACE_LANGUAGES)
    list(APPEND catalogues ${CMAKE_CURRENT_SOURCE_DIR}/i18n/${catalogue}_${code}.ts)
  endforeach()
  set(plurals ${CMAKE_CURRENT_SOURCE_DIR}/i18n/${catalogue}_en.ts)
  set(lupdate_options -silent -locations none -no-obsolete)
  qt_add_lupdate(${target} TS_FILES ${catalogues} SOURCES ${texts} NO_GLOBAL_TARGET OPTIONS ${lupdate_options})
  add_custom_target(${target}_lupdate_plurals
                    COMMAND Qt6::lupdate ${lupdate_options} -pluralonly ${texts} -ts ${plurals} VERBATIM)
  set_property(GLOBAL APPEND PROPERTY KELVANE_CATALOGUE_TARGETS ${target}_lupdate ${target}_lupdate_plurals)
  qt_add_lrelease(${target} TS_FILES ${catalogues} ${plurals} QM_FILES_OUTPUT_VARIABLE compiled
                  OPTIONS -silent NO_GLOBAL_TARGET)
  qt_add_resources(${target} ${target}_catalogues PREFIX /i18n/${catalogue} BASE ${CMAKE_CURRENT_BINARY_DIR}
                   FILES ${compiled})

  if(KELVANE_TESTS)
    # The check reads what to compare from a file of its own: the lists hold semicolons.
    set(check ${CMAKE_CURRENT_BINARY_DIR}/catalogues-check.cmake)
    file(GENERATE OUTPUT ${check} CONTENT
         "set(LUPDATE \"$<TARGET_FILE:Qt6::lupdate>\")\nset(TEXTS \"${texts}\")\nset(CATALOGUES \"${catalogues}\")\nset(PLURALS \"${plurals}\")\nset(OPTIONS \"${lupdate_options}\")\nset(SCRATCH \"${CMAKE_CURRENT_BINARY_DIR}/catalogues-check\")\n")
    add_test(NAME ${plugin}_ui.Catalogues
             COMMAND ${CMAKE_COMMAND} -DCHECK=${check} -P ${KELVANE_CMAKE_DIR}/CheckCatalogues.cmake)
    # Every document clean but for the context properties, which qmllint cannot see (told at info level).
    if(TARGET ${target}_qmllint)
      add_test(NAME ${plugin}_ui.QmlLint
               COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${target}_qmllint)
    endif()
  endif()
endfunction()
