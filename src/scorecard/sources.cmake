# Sources of src/scorecard: plain classes (no widgets) in tolvane_core, windows and controls in tolvane_gui.
target_sources(tolvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cardrounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cardrounds.h
  ${CMAKE_CURRENT_LIST_DIR}/roundcalc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/roundcalc.h
)
target_sources(tolvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/scorecard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scorecard.h
  ${CMAKE_CURRENT_LIST_DIR}/scoregrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scoregrid.h
)
