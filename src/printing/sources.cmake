# Sources of src/printing: plain classes (no widgets) in tolvane_core, windows and controls in tolvane_gui.
target_sources(tolvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/grouplistlayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grouplistlayout.h
  ${CMAKE_CURRENT_LIST_DIR}/printedevent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printedevent.h
  ${CMAKE_CURRENT_LIST_DIR}/scorecardlayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scorecardlayout.h
)
target_sources(tolvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/eventprinting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventprinting.h
  ${CMAKE_CURRENT_LIST_DIR}/getrowheadings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/getrowheadings.h
  ${CMAKE_CURRENT_LIST_DIR}/whattoprintscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/whattoprintscrn.h
)
