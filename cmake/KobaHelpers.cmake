# koba_dialogue_sources(SOURCES...)
# Names sources of the calculator folders that run on the dialogue: a
# calculator's forms, menus and pages and a program's own sources. Every other
# file there is on the calculation side, which the layer check keeps free of
# the dialogue and the engine link.
function(koba_dialogue_sources)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set_property(GLOBAL APPEND PROPERTY KOBA_DIALOGUE_SOURCES ${ARGN})
endfunction()

# koba_add_program(NAME SOURCES... LIBS ...)
# Builds one program of the suite under its exact name into the shared bin
# directory, and installs it beside the others.
function(koba_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  koba_dialogue_sources(${ARG_SOURCES})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  # Every menu choice that hands over starts a program afresh: linked statically,
  # a start costs no dynamic loading (about half of a dynamic program's start),
  # and without the sections nothing calls (compiled apart, see CMakeLists.txt)
  # there are fewer pages to map. Sanitizer builds cannot link statically.
  target_link_options(${name} PRIVATE -Wl,--gc-sections)
  if(KOBA_STATIC_PROGRAMS)
    target_link_options(${name} PRIVATE -static)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KOBA_BIN_DIR})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/koba)
  set_property(GLOBAL APPEND PROPERTY KOBA_PROGRAMS ${name})
endfunction()

# koba_add_calculator(NAME CALCULATION sources... [FORM sources...] [LIBS ...] [FORM_LIBS ...])
# A calculator's two libraries: koba_NAME_calculation, the calculation and its
# report (values in, figures and report lines out: no engine link, no
# dialogue), linked with LIBS, and koba_NAME, its forms on the kernel's
# dialogue, linked with FORM_LIBS. The form sources are recorded for the
# layer check of the tests (koba_dialogue_sources).
function(koba_add_calculator name)
  cmake_parse_arguments(ARG "" "" "CALCULATION;FORM;LIBS;FORM_LIBS" ${ARGN})
  add_library(koba_${name}_calculation STATIC ${ARG_CALCULATION})
  target_link_libraries(koba_${name}_calculation PUBLIC ${ARG_LIBS} koba_report koba_numeric)
  if(ARG_FORM)
    koba_dialogue_sources(${ARG_FORM})
    add_library(koba_${name} STATIC ${ARG_FORM})
    target_link_libraries(koba_${name} PUBLIC koba_${name}_calculation ${ARG_FORM_LIBS} koba_kernel)
  endif()
endfunction()

# koba_add_test(NAME SOURCES... LIBS ...)
# One GoogleTest executable, registered with CTest test by test. The tests are
# listed when CTest runs, so that a golden case added to its folder (found at
# run time, not compiled in) is run without the executable being relinked.
function(koba_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "KOBA_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# Adds every immediate subdirectory that has a CMakeLists.txt, in name order,
# so that a new layer or test folder joins the build by existing.
function(koba_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# koba_add_headless_test(NAME SOURCE PROGRAM...)
# A test of headless golden runs (tests/support/headless_golden.hpp) of the
# programs named, built before it; only when koba is built. The test knows
# the folder headless/ beside it (its key scripts) as KOBA_HEADLESS_DIR and
# tests/golden as KOBA_GOLDEN_DIR.
function(koba_add_headless_test name source)
  if(NOT TARGET koba)
    return()
  endif()
  koba_add_test(${name} SOURCES ${source} LIBS koba_headless_golden)
  add_dependencies(${name} ${ARGN})
  target_compile_definitions(${name} PRIVATE
    KOBA_HEADLESS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/headless"
    KOBA_GOLDEN_DIR="${CMAKE_SOURCE_DIR}/tests/golden")
endfunction()
