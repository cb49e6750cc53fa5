# Sources of src/support: plain classes (no widgets) in tolvane_core, windows and controls in tolvane_gui.
target_sources(tolvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/leadingnumber.cpp
  ${CMAKE_CURRENT_LIST_DIR}/leadingnumber.h
  ${CMAKE_CURRENT_LIST_DIR}/moderrors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/moderrors.h
  ${CMAKE_CURRENT_LIST_DIR}/stackcleaner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stackcleaner.h
  ${CMAKE_CURRENT_LIST_DIR}/versioncheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/versioncheck.h
)
target_sources(tolvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/aboutscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/aboutscrn.h
  ${CMAKE_CURRENT_LIST_DIR}/cappedfetch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cappedfetch.h
  ${CMAKE_CURRENT_LIST_DIR}/checkversscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/checkversscrn.h
  ${CMAKE_CURRENT_LIST_DIR}/edgeanchors.h
  ${CMAKE_CURRENT_LIST_DIR}/expreporterscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/expreporterscrn.h
)
