# Sources of src/results: plain classes (no widgets) in tolvane_core, windows and controls in tolvane_gui.
target_sources(tolvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/eventstats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventstats.h
  ${CMAKE_CURRENT_LIST_DIR}/money.cpp
  ${CMAKE_CURRENT_LIST_DIR}/money.h
  ${CMAKE_CURRENT_LIST_DIR}/moneytotals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/moneytotals.h
  ${CMAKE_CURRENT_LIST_DIR}/singleeventresults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/singleeventresults.h
)
target_sources(tolvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/eventreportscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventreportscrn.h
  ${CMAKE_CURRENT_LIST_DIR}/getsbfpointsscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/getsbfpointsscrn.h
  ${CMAKE_CURRENT_LIST_DIR}/resultslists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resultslists.h
  ${CMAKE_CURRENT_LIST_DIR}/statresultsctr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/statresultsctr.h
  ${CMAKE_CURRENT_LIST_DIR}/tmpresultsscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tmpresultsscrn.h
)
