# Delay-loaded system libraries for the Windows build: each is loaded by name at the first call
# of one of its functions (mingw's delayimp), not when the exe starts. shell32 is needed at the
# first hand-over, ws2_32 by the status refresh's workers and winhttp by the update check's
# thread, so none of them delays the window's first paint.
#
#   kavrin_delay_import(NAME)  ->  the library target kavrin_delay_NAME (e.g. winhttp)
#
# The import definition is read from mingw's own import library (its __imp_ symbols), so every
# function it knows can be delay-loaded; dlltool makes the delay-import library from it.

find_program(KAVRIN_NM NAMES ${CMAKE_C_COMPILER_TARGET}-nm x86_64-w64-mingw32-nm REQUIRED)
find_program(KAVRIN_DLLTOOL NAMES x86_64-w64-mingw32-dlltool REQUIRED)
find_library(KAVRIN_DELAYIMP delayimp REQUIRED)

function(kavrin_delay_import name)
  find_library(import_${name} ${name} REQUIRED)
  set(def ${CMAKE_BINARY_DIR}/delay/${name}.def)
  set(lib ${CMAKE_BINARY_DIR}/delay/lib${name}_delay.a)
  add_custom_command(
    OUTPUT ${lib}
    COMMAND ${CMAKE_COMMAND} -DNM=${KAVRIN_NM} -DIMPORT=${import_${name}} -DDLL=${name}.dll
            -DOUTPUT=${def} -P ${PROJECT_SOURCE_DIR}/cmake/import_def.cmake
    # Run in its folder with a bare file name: dlltool names the library's members and symbols
    # after the path it is given, and a release is the same whatever folder it is built in.
    COMMAND ${KAVRIN_DLLTOOL} --input-def ${name}.def --dllname ${name}.dll
            --output-delaylib lib${name}_delay.a
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/delay
    DEPENDS ${import_${name}} ${PROJECT_SOURCE_DIR}/cmake/import_def.cmake
    COMMENT "Making the delay-import library of ${name}.dll"
    VERBATIM)
  add_custom_target(kavrin_delay_${name}_lib DEPENDS ${lib})
  add_library(kavrin_delay_${name} INTERFACE)
  add_dependencies(kavrin_delay_${name} kavrin_delay_${name}_lib)
  target_link_libraries(kavrin_delay_${name} INTERFACE ${lib} ${KAVRIN_DELAYIMP})
endfunction()
