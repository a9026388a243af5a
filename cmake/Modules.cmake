# Warnings as errors for our own code; third-party headers come in as system includes.
set(DRILLER_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers)

# `header_check` (not part of the default build; CI builds it) compiles every header of every
# module and test folder on its own, with that folder's include paths and dependencies, so a
# header that leans on what its includer happened to include first fails here.
add_custom_target(header_check)

# driller_own_files(<var> <pattern>): the files matching pattern under the current folder,
# leaving out subfolders with a CMakeLists.txt of their own (they are targets of their own).
function(driller_own_files var pattern)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(file IN LISTS nested)
    get_filename_component(dir ${file} DIRECTORY)
    list(FILTER found EXCLUDE REGEX "^${dir}/")
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

function(driller_header_check owner)
  driller_own_files(headers *.h)
  if(NOT headers)
    return()
  endif()
  set(units)
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
    string(MAKE_C_IDENTIFIER ${relative} stem)
    set(unit ${CMAKE_CURRENT_BINARY_DIR}/header_check/${stem}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${relative}\"\n")
    list(APPEND units ${unit})
  endforeach()
  add_library(${owner}_header_check OBJECT EXCLUDE_FROM_ALL ${units})
  target_compile_options(${owner}_header_check PRIVATE ${DRILLER_WARNINGS})
  target_include_directories(${owner}_header_check PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  get_target_property(type ${owner} TYPE)
  if(type STREQUAL "EXECUTABLE")
    get_target_property(deps ${owner} LINK_LIBRARIES)
    target_link_libraries(${owner}_header_check PRIVATE ${deps})
  else()
    target_link_libraries(${owner}_header_check PRIVATE ${owner})
  endif()
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(definitions ${owner} COMPILE_DEFINITIONS)
    if(definitions)
      target_compile_definitions(${owner}_header_check PRIVATE ${definitions})
    endif()
  endif()
  add_dependencies(header_check ${owner}_header_check)
endfunction()

# driller_module(<target> DEPS <targets...>): a static library of every .cpp under the
# current folder. The repository root is the include root, so headers are included as
# "engine/core/GameObject.h".
function(driller_module target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  driller_own_files(sources *.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_compile_options(${target} PRIVATE ${DRILLER_WARNINGS})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  # Deferred to the end of the folder, so the check sees what its CMakeLists adds afterwards.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL driller_header_check [[${target}]])")
endfunction()

# driller_test(<name> DEPS <targets...> [XVFB]): one GoogleTest binary of every .cpp under
# the current folder, registered with ctest. XVFB tests need a display and run under xvfb-run.
function(driller_test name)
  cmake_parse_arguments(ARG "XVFB" "" "DEPS" ${ARGN})
  driller_own_files(sources *.cpp)
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${DRILLER_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(ARG_XVFB)
    target_link_libraries(${name} PRIVATE test_gl_leaks)
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1280x720x24" $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS render)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "DRILLER_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  cmake_language(EVAL CODE "cmake_language(DEFER CALL driller_header_check [[${name}]])")
endfunction()

# driller_bench(<name> DEPS <targets...>): one Google Benchmark binary of every .cpp under
# the current folder (bench/<area>/). Run them from build/bench/<area>/.
function(driller_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${DRILLER_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
