# Checks that the libraries the program loads only on use (through its modules) are not among
# what the program and its GUI library need at start (their NEEDED entries).
#   FILES    the executable and libtolvane_gui, separated by "|"
#   BANNED   the libraries' names (e.g. Qt6Multimedia), separated by "|"
string(REPLACE "|" ";" files "${FILES}")
string(REPLACE "|" ";" banned "${BANNED}")
foreach(file IN LISTS files)
  execute_process(COMMAND readelf -d ${file} OUTPUT_VARIABLE deps RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT deps MATCHES "NEEDED")
    message(FATAL_ERROR "readelf could not read the needed libraries of ${file}")
  endif()
  foreach(lib IN LISTS banned)
    if(deps MATCHES "\\[lib${lib}\\.so")
      message(FATAL_ERROR "${file} needs ${lib} at start:\n${deps}")
    endif()
  endforeach()
endforeach()
message(STATUS "loaded on use only: ${BANNED}")
