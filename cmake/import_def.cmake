# Writes a module definition (EXPORTS, one function a line) for the DLL that an import library
# names, from the import library's __imp_ symbols: cmake -DNM= -DIMPORT= -DDLL= -DOUTPUT= -P.
execute_process(COMMAND ${NM} -g ${IMPORT} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL " I __imp_[A-Za-z0-9_@?$]+" imports "${symbols}")
list(REMOVE_DUPLICATES imports)
set(def "LIBRARY ${DLL}\nEXPORTS\n")
foreach(entry IN LISTS imports)
  string(REPLACE " I __imp_" "" name "${entry}")
  string(APPEND def "${name}\n")
endforeach()
file(WRITE ${OUTPUT} "${def}")
