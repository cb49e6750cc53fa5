# Sources of src/settings: plain classes (no widgets) in tolvane_core, windows and controls in tolvane_gui.
target_sources(tolvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/backupdlog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backupdlog.h
  ${CMAKE_CURRENT_LIST_DIR}/prefscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prefscrn.h
)
