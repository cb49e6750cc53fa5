# Checks that what the event window opens gets the event from it, not sideways:
#  1. no source of src/printing includes an "events/..." header: printing meets the event window
#     only through EventPrintHost, which the window implements;
#  2. no source of the folders in COURSE_FREE_FOLDERS names the global gCurCourse: the event's
#     course is handed down by the host (constructor, parameter or host interface). The files in
#     COURSE_WRITERS may set it (never read it back).
#   SRC_DIR              the src folder
#   COURSE_FREE_FOLDERS  folders of src, separated by "|"
#   COURSE_WRITERS       files of those folders (relative to src) that set the global, "|"
cmake_minimum_required(VERSION 3.16)
set(found "")
file(GLOB printing_files ${SRC_DIR}/printing/*.h ${SRC_DIR}/printing/*.cpp)
if(NOT printing_files)
  message(FATAL_ERROR "no printing sources under ${SRC_DIR}/printing")
endif()
foreach(f IN LISTS printing_files)
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"events/")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH rel ${SRC_DIR} ${f})
    string(APPEND found "  ${rel}: ${line}\n")
  endforeach()
endforeach()

string(REPLACE "|" ";" folders "${COURSE_FREE_FOLDERS}")
string(REPLACE "|" ";" writers "${COURSE_WRITERS}")
foreach(folder IN LISTS folders)
  file(GLOB files ${SRC_DIR}/${folder}/*.h ${SRC_DIR}/${folder}/*.cpp)
  if(NOT files)
    message(FATAL_ERROR "no sources under ${SRC_DIR}/${folder}")
  endif()
  foreach(f IN LISTS files)
    file(RELATIVE_PATH rel ${SRC_DIR} ${f})
    if(rel IN_LIST writers)
      file(STRINGS ${f} lines REGEX "gCurCourse" )
      list(FILTER lines EXCLUDE REGEX "gCurCourse[ \t]*=[^=]")
    else()
      file(STRINGS ${f} lines REGEX "gCurCourse")
    endif()
    foreach(line IN LISTS lines)
      string(APPEND found "  ${rel}: ${line}\n")
    endforeach()
  endforeach()
endforeach()

if(found)
  message(FATAL_ERROR "the event's context is fetched sideways:\n${found}")
endif()
message(STATUS "printing meets the event window through its interface; the course is handed down")
