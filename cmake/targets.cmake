# The kinds of target that the project is made of. Each takes every source file below its folders.

function(qelvar_sources out)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# qelvar_layer(NAME FOLDERS dir... [USES target...]): one layer of src/, as the library qelvar_NAME.
function(qelvar_layer name)
  cmake_parse_arguments(arg "" "" "FOLDERS;USES" ${ARGN})
  qelvar_sources(sources ${arg_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(qelvar_${name} STATIC ${sources})
  target_include_directories(qelvar_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(qelvar_${name} PUBLIC ${arg_USES})
endfunction()

# qelvar_tests(NAME FOLDERS dir... USES target...): the GoogleTest program NAME-tests.
function(qelvar_tests name)
  cmake_parse_arguments(arg "" "" "FOLDERS;USES" ${ARGN})
  qelvar_sources(sources ${arg_FOLDERS})
  add_executable(${name}-tests ${sources})
  target_include_directories(${name}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}-tests PRIVATE ${arg_USES} GTest::gmock)
  set_target_properties(${name}-tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  gtest_discover_tests(${name}-tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()

# qelvar_benchmark(NAME SOURCES file... USES target...): the program bench/NAME-bench.
function(qelvar_benchmark name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
  add_executable(${name}-bench ${arg_SOURCES})
  target_link_libraries(${name}-bench PRIVATE ${arg_USES} benchmark::benchmark)
  set_target_properties(${name}-bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()

# qelvar_precompile_qt(target...): parses the heavy headers once for each target, not once for each file.
function(qelvar_precompile_qt)
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} PRIVATE <chrono> <functional> <map> <memory> <QGraphicsObject>
                              <QGraphicsScene> <QJsonArray> <QJsonObject> <QPainter> <QPointer> <QUrl>)
    if(target MATCHES "-tests$")
      target_precompile_headers(${target} PRIVATE <gmock/gmock.h>)
    endif()
  endforeach()
endfunction()
