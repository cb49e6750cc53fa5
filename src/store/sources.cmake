# Sources of src/store: plain classes (no widgets) in tolvane_core, windows and controls in tolvane_gui.
target_sources(tolvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dbctrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbctrl.h
  ${CMAKE_CURRENT_LIST_DIR}/coursestore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coursestore.h
  ${CMAKE_CURRENT_LIST_DIR}/courserecord.h
  ${CMAKE_CURRENT_LIST_DIR}/golferrecord.h
  ${CMAKE_CURRENT_LIST_DIR}/golferstore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/golferstore.h
  ${CMAKE_CURRENT_LIST_DIR}/schema.cpp
  ${CMAKE_CURRENT_LIST_DIR}/schema.h
  ${CMAKE_CURRENT_LIST_DIR}/writeerrors.h
  ${CMAKE_CURRENT_LIST_DIR}/eventrecord.h
  ${CMAKE_CURRENT_LIST_DIR}/eventstore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventstore.h
  ${CMAKE_CURRENT_LIST_DIR}/partidict.cpp
  ${CMAKE_CURRENT_LIST_DIR}/partidict.h
  ${CMAKE_CURRENT_LIST_DIR}/prefs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prefs.h
  ${CMAKE_CURRENT_LIST_DIR}/roundrecord.h
  ${CMAKE_CURRENT_LIST_DIR}/scorestore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scorestore.h
)
target_sources(tolvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/askdbctr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/askdbctr.h
  ${CMAKE_CURRENT_LIST_DIR}/dbctrlgui.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbctrlgui.h
  ${CMAKE_CURRENT_LIST_DIR}/opendbscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/opendbscrn.h
)
