# Shared build helpers: warnings, the Windows flags, test registration and third-party paths.

set(KAVRIN_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)

if(KAVRIN_WINDOWS)
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00)
  # One static exe: no libstdc++/winpthread DLL travels with it.
  add_link_options(-static -static-libgcc -static-libstdc++)
  # Each windows test runs under Wine in a prefix private to this build folder.
  set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/wine-run;--prefix;${CMAKE_BINARY_DIR}/wineprefix")
  # GoogleTest compiled with mingw from the sources Debian's googletest package installs.
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
  find_package(Threads REQUIRED)
  if(KAVRIN_SANITIZE)
    # -O0: GCC's optimiser is most of a sanitizer build's time (the ASan + UBSan build took
    # 300 s at -O1 on two cores, 87 s at -O0), and the tests, waiting on sockets and threads,
    # run as fast either way; nothing a sanitizer checks is optimised away.
    add_compile_options(-fsanitize=${KAVRIN_SANITIZE} -fno-omit-frame-pointer -g -O0)
    add_link_options(-fsanitize=${KAVRIN_SANITIZE})
  endif()
endif()

# nlohmann/json is header-only, in the version it was tested with (cmake/nlohmann_json.cmake);
# the cross build must not see the rest of /usr/include, so its headers are copied into a
# folder of their own.
include(${PROJECT_SOURCE_DIR}/cmake/nlohmann_json.cmake)
file(COPY ${NLOHMANN_JSON_INCLUDE}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/third_party/include)
set(KAVRIN_THIRD_PARTY_INCLUDE ${CMAKE_BINARY_DIR}/third_party/include)

# kavrin_test(NAME sources... [LIBS libs...]): a GoogleTest executable linked with the launcher
# library of this build; ctest runs it (under Wine in the windows build).
function(kavrin_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KAVRIN_WARNINGS})
  target_link_libraries(${name} PRIVATE kavrin GTest::gtest_main ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  kavrin_under_wine(${name})
endfunction()

# A windows test runs under Wine with the build's prefix and its services running
# (tests/CMakeLists.txt, scripts/wine-services); a host test needs nothing.
function(kavrin_under_wine name)
  if(KAVRIN_WINDOWS)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine_services)
  endif()
endfunction()

# kavrin_count_list_builds(TARGET): the test counts the element lists that the code it runs
# builds (tests/support/list_builds.h). The linker sends every call of elements(const View&) to
# a counting wrapper (--wrap of the mangled name), so the program carries no counter of its own.
function(kavrin_count_list_builds target)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/list_builds.cpp)
  target_link_options(${target} PRIVATE -Wl,--wrap=_Z8elementsRK4View)
endfunction()

# Sources by name: *_win.cpp only in the windows build, *_host.cpp only in the host build,
# every other .cpp in both. DIR: the folder (default: the current one).
function(kavrin_add_sources)
  cmake_parse_arguments(ARG "" "DIR" "" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB all CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  foreach(f IN LISTS all)
    if(f MATCHES "_win\\.cpp$")
      if(KAVRIN_WINDOWS)
        target_sources(kavrin PRIVATE ${f})
      endif()
    elseif(f MATCHES "_host\\.cpp$")
      if(NOT KAVRIN_WINDOWS)
        target_sources(kavrin PRIVATE ${f})
      endif()
    else()
      target_sources(kavrin PRIVATE ${f})
    endif()
  endforeach()
endfunction()

# <dir>_wintests from the folder's *_wintest.cpp files, without a ctest entry: for tests that
# need a driver on this side of Wine (stand-in servers) to run them.
function(kavrin_wintest_executable dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_wintest.cpp)
  add_executable(${dir}_wintests ${srcs})
  target_compile_options(${dir}_wintests PRIVATE ${KAVRIN_WARNINGS})
  target_link_libraries(${dir}_wintests PRIVATE kavrin GTest::gtest_main)
endfunction()

# Tests by name: *_test.cpp → host executable <dir>_tests; *_wintest.cpp → windows executable
# <dir>_wintests (run under Wine). Extra libraries may be passed with LIBS.
function(kavrin_add_tests dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  if(KAVRIN_WINDOWS)
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_wintest.cpp)
    if(srcs)
      kavrin_test(${dir}_wintests SOURCES ${srcs} LIBS ${ARG_LIBS})
    endif()
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    if(KAVRIN_SANITIZE STREQUAL "thread")
      kavrin_threaded_tests(srcs)
    endif()
    if(srcs)
      kavrin_test(${dir}_tests SOURCES ${srcs} LIBS ${ARG_LIBS})
    endif()
  endif()
endfunction()

# ThreadSanitizer looks at what runs threads: in its build a folder's test executable holds only
# the files that start threads or wait on them (those include <thread> or <future>), and a
# folder without one has none. Every test still runs in the plain and the ASan + UBSan builds.
function(kavrin_threaded_tests list)
  set(threaded "")
  foreach(f IN LISTS ${list})
    file(STRINGS ${f} uses REGEX "^#include <(thread|future)>")
    if(uses)
      list(APPEND threaded ${f})
    endif()
  endforeach()
  set(${list} ${threaded} PARENT_SCOPE)
endfunction()
