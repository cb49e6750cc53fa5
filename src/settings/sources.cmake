# Sources of src/settings: plain classes (no widgets) in tolvane_core, windows and controls in tolvane_gui.
target_sources(tolvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/backupjob.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backupjob.h
  ${CMAKE_CURRENT_LIST_DIR}/fileutilities.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileutilities.h
  ${CMAKE_CURRENT_LIST_DIR}/udfvalues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/udfvalues.h
)
target_sources(tolvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/backupdlog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backupdlog.h
  ${CMAKE_CURRENT_LIST_DIR}/prefscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prefscrn.h
  ${CMAKE_CURRENT_LIST_DIR}/progresswheel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progresswheel.h
  ${CMAKE_CURRENT_LIST_DIR}/udffields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/udffields.h
)
