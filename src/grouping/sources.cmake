# Sources of src/grouping: plain classes (no widgets) in tolvane_core, windows and controls in tolvane_gui.
target_sources(tolvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/coursehandicap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coursehandicap.h
  ${CMAKE_CURRENT_LIST_DIR}/golferfacts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/golferfacts.h
  ${CMAKE_CURRENT_LIST_DIR}/groupcreator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/groupcreator.h
  ${CMAKE_CURRENT_LIST_DIR}/groupingengine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/groupingengine.h
  ${CMAKE_CURRENT_LIST_DIR}/groupoptions.h
)
target_sources(tolvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/groupboxhost.h
  ${CMAKE_CURRENT_LIST_DIR}/groupctr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/groupctr.h
  ${CMAKE_CURRENT_LIST_DIR}/groupingoptsscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/groupingoptsscrn.h
  ${CMAKE_CURRENT_LIST_DIR}/selectteescrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/selectteescrn.h
)
