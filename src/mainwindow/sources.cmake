# Sources of src/mainwindow: plain classes (no widgets) in tolvane_core, windows and controls in tolvane_gui.
target_sources(tolvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/activityctr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/activityctr.h
  ${CMAKE_CURRENT_LIST_DIR}/hubpage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hubpage.h
  ${CMAKE_CURRENT_LIST_DIR}/mainscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainscrn.h
)
