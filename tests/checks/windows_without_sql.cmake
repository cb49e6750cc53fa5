# Checks that the windows and controls of the listed folders (every folder of src) hold no SQL and never name a database
# connection: they call the stores and plain classes of the core library, which offer the open
# league and the course library as defaults.
#   WINDOW_SOURCES  the GUI library's sources of those folders, separated by "|"
string(REPLACE "|" ";" sources "${WINDOW_SOURCES}")
set(found "")
foreach(src IN LISTS sources)
  file(STRINGS ${src} lines REGEX "QSqlQuery|QSqlDatabase|VextData\\(\\)|CourseData\\(\\)")
  foreach(line IN LISTS lines)
    string(APPEND found "${src}: ${line}\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "a window reaches the database itself:\n${found}")
endif()
list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "no window sources were given")
endif()
message(STATUS "${count} window sources: no SQL, no connection named")
