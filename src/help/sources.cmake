# Sources of src/help: plain classes (no widgets) in tolvane_core, windows and controls in tolvane_gui.
target_sources(tolvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/helppagecheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/helppagecheck.h
  ${CMAKE_CURRENT_LIST_DIR}/htmlfieldparser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/htmlfieldparser.h
)
target_sources(tolvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/helpscrn2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/helpscrn2.h
  ${CMAKE_CURRENT_LIST_DIR}/htmlfield.cpp
  ${CMAKE_CURRENT_LIST_DIR}/htmlfield.h
  ${CMAKE_CURRENT_LIST_DIR}/indexctnr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/indexctnr.h
)
