# Sources of src/golfers: plain classes (no widgets) in tolvane_core, windows and controls in tolvane_gui.
target_sources(tolvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/golfer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/golfer.h
  ${CMAKE_CURRENT_LIST_DIR}/golferrules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/golferrules.h
  ${CMAKE_CURRENT_LIST_DIR}/hdcpcalculator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hdcpcalculator.h
  ${CMAKE_CURRENT_LIST_DIR}/rosterprint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rosterprint.h
)
target_sources(tolvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/hdcpcalculatorprefs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/iphonefield.cpp
  ${CMAKE_CURRENT_LIST_DIR}/iphonefield.h
  ${CMAKE_CURRENT_LIST_DIR}/persdatactr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/persdatactr.h
  ${CMAKE_CURRENT_LIST_DIR}/playerslistscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/playerslistscrn.h
  ${CMAKE_CURRENT_LIST_DIR}/rosterscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rosterscrn.h
  ${CMAKE_CURRENT_LIST_DIR}/sethdcpscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sethdcpscrn.h
)
