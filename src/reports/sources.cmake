# Sources of src/reports: plain classes (no widgets) in tolvane_core, windows and controls in tolvane_gui.
target_sources(tolvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/golferrounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/golferrounds.h
  ${CMAKE_CURRENT_LIST_DIR}/scoregraph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scoregraph.h
  ${CMAKE_CURRENT_LIST_DIR}/seasonstats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seasonstats.h
)
target_sources(tolvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/indivreportscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/indivreportscrn.h
  ${CMAKE_CURRENT_LIST_DIR}/indivytdscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/indivytdscrn.h
  ${CMAKE_CURRENT_LIST_DIR}/scoregraphcnv.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scoregraphcnv.h
)
