# A release build (scripts/release sets KAVRIN_RELEASE): the same commit gives the same exe,
# byte for byte, whatever folder it is built in and whenever.
option(KAVRIN_RELEASE "Reproducible release exe: no build folder, time stamp or symbol table" OFF)

if(KAVRIN_RELEASE)
  if(NOT KAVRIN_WINDOWS)
    message(FATAL_ERROR "KAVRIN_RELEASE is for the windows build (cmake/mingw-w64-posix.cmake)")
  endif()
  # __FILE__ and any debug paths name the checkout as "." and the build folder as "build".
  # GCC tries the last map first, so the build folder (inside the checkout) comes second.
  # C and C++ only: windres would take the flag for its own.
  add_compile_options(
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>")
  # ld stamps the PE header with the link time unless told not to. The symbol table would
  # only add size: a player's exe is never debugged from it.
  add_link_options(-Wl,--no-insert-timestamp -s)
  # The linker's map beside each exe: scripts/release-pack reads from it which libraries went
  # in, so each has its notice in the zip. The map changes nothing in the exe.
  add_link_options("-Wl,-Map=${CMAKE_BINARY_DIR}/$<TARGET_PROPERTY:NAME>.map")
endif()
