# koba_add_kobamenu_headless_test(NAME SOURCE)
# A test that plays the key scripts in headless/ beside it against KOBAMENU in
# the real engine (see headless_screens.hpp); only when the engine is built.
function(koba_add_kobamenu_headless_test name source)
  if(NOT TARGET koba)
    return()
  endif()
  koba_add_test(${name} SOURCES ${source} ${CMAKE_SOURCE_DIR}/tests/engine/koba_process.cpp)
  add_dependencies(${name} koba KOBAMENU)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    KOBA_BIN_DIR="${KOBA_BIN_DIR}"
    KOBA_HEADLESS_KEYS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/headless"
    KOBA_GOLDEN_KOBAMENU_DIR="${CMAKE_SOURCE_DIR}/tests/golden/KOBAMENU")
endfunction()
