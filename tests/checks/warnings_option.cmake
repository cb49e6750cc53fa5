# Checks that compiler warnings stop the build exactly when TOLVANE_WERROR is on: scripts/test.sh
# (and so CI) turns it on, while a plain configuration (a packager's) leaves it off, so that a
# newer compiler's new warning does not stop that build. A probe with one warning is compiled
# with the options CMake gives the project's own sources.
#   COMPILER  the C++ compiler
#   OPTIONS   the compile options of the core library, separated by "|"
#   WERROR    the value of TOLVANE_WERROR
#   PROBE     the probe source
cmake_minimum_required(VERSION 3.16)
string(REPLACE "|" ";" options "${OPTIONS}")
execute_process(COMMAND ${COMPILER} ${options} -fsyntax-only ${PROBE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${out}${err}" MATCHES "neverRead")
  message(FATAL_ERROR "the probe drew no warning with the project's options (${OPTIONS}):\n${out}${err}")
endif()
if(WERROR AND rc EQUAL 0)
  message(FATAL_ERROR "TOLVANE_WERROR is on, yet a warning did not stop the build (${OPTIONS})")
endif()
if(NOT WERROR AND NOT rc EQUAL 0)
  message(FATAL_ERROR "TOLVANE_WERROR is off, yet a warning stopped the build (${OPTIONS}):\n${out}${err}")
endif()
if(WERROR)
  message(STATUS "warnings are errors (TOLVANE_WERROR on)")
else()
  message(STATUS "warnings are reported, not errors (TOLVANE_WERROR off)")
endif()
