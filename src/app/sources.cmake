# Sources of src/app: plain classes (no widgets) in tolvane_core, windows and controls in tolvane_gui.
target_sources(tolvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/appsession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/appsession.h
  ${CMAKE_CURRENT_LIST_DIR}/filetypes1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filetypes1.h
  ${CMAKE_CURRENT_LIST_DIR}/globals2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/globals2.h
  ${CMAKE_CURRENT_LIST_DIR}/notice.h
  ${CMAKE_CURRENT_LIST_DIR}/windowplacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windowplacement.h
)
target_sources(tolvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/globals2gui.cpp
  ${CMAKE_CURRENT_LIST_DIR}/globals2gui.h
  ${CMAKE_CURRENT_LIST_DIR}/menubars.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menubars.h
  ${CMAKE_CURRENT_LIST_DIR}/modal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modal.h
  ${CMAKE_CURRENT_LIST_DIR}/resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resources.h
  ${CMAKE_CURRENT_LIST_DIR}/screenfit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screenfit.h
)
