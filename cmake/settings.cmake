# The community's settings are compiled into string literals and decide where the launcher
# sends traffic, so a wrong value stops the configure with a message naming it. Included by
# CMakeLists.txt; also runs alone (tests/release/settings_test.py):
#   cmake -DKAVRIN_SERVER_IP=… -DKAVRIN_SERVER_HOST=… -DKAVRIN_SITE_URL=… -P cmake/settings.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.25)
endif()

# A host name by RFC 1123: dot-separated labels of letters, digits and inner hyphens, each at
# most 63 characters, at most 253 in all. Result in the variable named by out.
function(kavrin_is_host_name text out)
  set(${out} FALSE PARENT_SCOPE)
  string(LENGTH "${text}" length)
  if(length EQUAL 0 OR length GREATER 253 OR NOT text MATCHES "^[A-Za-z0-9.-]+$" OR
     text MATCHES "^\\.|\\.\\.|\\.$")
    return()
  endif()
  string(REPLACE "." ";" labels "${text}")
  foreach(label IN LISTS labels)
    string(LENGTH "${label}" length)
    if(length GREATER 63 OR NOT label MATCHES "^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?$")
      return()
    endif()
  endforeach()
  set(${out} TRUE PARENT_SCOPE)
endfunction()

# Four decimal numbers 0–255 without leading zeros: the one form that inet_pton reads alike on
# Windows and Linux (a leading zero reads as octal elsewhere).
function(kavrin_is_ipv4 text out)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT text MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
    return()
  endif()
  foreach(part IN ITEMS "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" "${CMAKE_MATCH_3}" "${CMAKE_MATCH_4}")
    string(LENGTH "${part}" length)
    if(length GREATER 3 OR NOT part MATCHES "^(0|[1-9][0-9]*)$" OR part GREATER 255)
      return()
    endif()
  endforeach()
  set(${out} TRUE PARENT_SCOPE)
endfunction()

# https://, a host name, an optional port and a path of letters, digits and . _ ~ - that ends
# in "/": the launcher appends "na-stiahnutie" and "api/launcher-update.php" to it.
function(kavrin_is_site_url text out)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT text MATCHES "^https://([^/:]+)(:([1-9][0-9]*))?(/[A-Za-z0-9._~/-]*)$")
    return()
  endif()
  set(host "${CMAKE_MATCH_1}")
  set(port "${CMAKE_MATCH_3}")
  set(path "${CMAKE_MATCH_4}")
  kavrin_is_host_name("${host}" host_ok)
  string(LENGTH "${port}" port_length)
  if(NOT host_ok OR port_length GREATER 5 OR (port AND port GREATER 65535))
    return()
  endif()
  if(NOT path MATCHES "/$" OR path MATCHES "//")
    return()
  endif()
  set(${out} TRUE PARENT_SCOPE)
endfunction()

function(kavrin_check_settings)
  kavrin_is_ipv4("${KAVRIN_SERVER_IP}" ip_ok)
  if(NOT ip_ok)
    message(FATAL_ERROR "KAVRIN_SERVER_IP \"${KAVRIN_SERVER_IP}\" is not an IPv4 address "
                        "(four numbers 0-255 without leading zeros, such as 203.0.113.7)")
  endif()
  kavrin_is_host_name("${KAVRIN_SERVER_HOST}" host_ok)
  if(NOT host_ok)
    message(FATAL_ERROR "KAVRIN_SERVER_HOST \"${KAVRIN_SERVER_HOST}\" is not a host name "
                        "(letters, digits, hyphens and dots, such as cs.example.sk)")
  endif()
  kavrin_is_site_url("${KAVRIN_SITE_URL}" site_ok)
  if(NOT site_ok)
    message(FATAL_ERROR "KAVRIN_SITE_URL \"${KAVRIN_SITE_URL}\" must be https://, a host name, "
                        "an optional port and a path ending in / (such as https://www.example.sk/)")
  endif()
endfunction()

kavrin_check_settings()
