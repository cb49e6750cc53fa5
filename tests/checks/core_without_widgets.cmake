# Checks that the core library stays free of widgets:
#  1. libtolvane_core does not depend on a Qt Widgets (or printing, network, multimedia) library;
#  2. a source compiled with the core library's settings cannot include a Qt Widgets header.
execute_process(COMMAND readelf -d ${CORE_LIB} OUTPUT_VARIABLE deps RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "readelf could not read ${CORE_LIB}")
endif()
foreach(banned Qt6Widgets Qt6PrintSupport Qt6Network Qt6Multimedia)
  if(deps MATCHES "lib${banned}")
    message(FATAL_ERROR "the core library links ${banned}:\n${deps}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target tolvane_core_widgets_probe
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "a core source including <QWidget> was built")
endif()
if(NOT "${out}${err}" MATCHES "QWidget")
  message(FATAL_ERROR "the probe failed for another reason than the widget include:\n${out}${err}")
endif()
message(STATUS "core library: no widgets linked, widget headers unreachable")
