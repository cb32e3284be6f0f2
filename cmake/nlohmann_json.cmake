# nlohmann/json, header-only, from Debian's nlohmann-json3-dev: the launcher reads the update
# manifest with it, so it is built with the version it was tested with, never silently with
# whatever version a machine has. Included by cmake/Kavrin.cmake and the fuzz build; also runs
# alone (tests/release/nlohmann_json_test.py):
#   cmake -DNLOHMANN_JSON_INCLUDE=/usr/include -P cmake/nlohmann_json.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.25)
endif()

# The version the launcher is built and tested with (Debian 12's). Raising it means reading its
# changes and running every tier with it.
set(KAVRIN_NLOHMANN_JSON_VERSION "3.11.2")
if(NOT DEFINED NLOHMANN_JSON_INCLUDE)  # the folder that holds nlohmann/json.hpp
  set(NLOHMANN_JSON_INCLUDE /usr/include)
endif()

function(kavrin_nlohmann_json_version include out)
  set(${out} "" PARENT_SCOPE)
  set(found "")
  foreach(header IN ITEMS nlohmann/detail/abi_macros.hpp nlohmann/json.hpp)
    if(EXISTS "${include}/${header}")
      file(STRINGS "${include}/${header}" lines REGEX "^#define NLOHMANN_JSON_VERSION_(MAJOR|MINOR|PATCH) ")
      list(APPEND found ${lines})
    endif()
  endforeach()
  set(parts "")
  foreach(part IN ITEMS MAJOR MINOR PATCH)
    set(number "")
    foreach(line IN LISTS found)
      if(line MATCHES "^#define NLOHMANN_JSON_VERSION_${part} +([0-9]+)")
        set(number ${CMAKE_MATCH_1})
        break()
      endif()
    endforeach()
    if(number STREQUAL "")
      return()
    endif()
    list(APPEND parts ${number})
  endforeach()
  list(JOIN parts "." version)
  set(${out} ${version} PARENT_SCOPE)
endfunction()

kavrin_nlohmann_json_version("${NLOHMANN_JSON_INCLUDE}" found_version)
if(found_version STREQUAL "")
  message(FATAL_ERROR "nlohmann/json is missing in ${NLOHMANN_JSON_INCLUDE}: install Debian's "
                      "nlohmann-json3-dev (scripts/setup does)")
elseif(NOT found_version STREQUAL KAVRIN_NLOHMANN_JSON_VERSION)
  message(FATAL_ERROR "nlohmann/json ${found_version} in ${NLOHMANN_JSON_INCLUDE}, but the launcher "
                      "is built and tested with ${KAVRIN_NLOHMANN_JSON_VERSION} (Debian 12's "
                      "nlohmann-json3-dev). To move to another version, read its changes, set "
                      "KAVRIN_NLOHMANN_JSON_VERSION in cmake/nlohmann_json.cmake and run every tier.")
endif()
