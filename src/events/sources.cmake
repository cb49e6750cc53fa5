# Sources of src/events: plain classes (no widgets) in tolvane_core, windows and controls in tolvane_gui.
target_sources(tolvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/eventdraft.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventdraft.h
  ${CMAKE_CURRENT_LIST_DIR}/eventfinalizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventfinalizer.h
  ${CMAKE_CURRENT_LIST_DIR}/eventloader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventloader.h
  ${CMAKE_CURRENT_LIST_DIR}/eventroster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventroster.h
  ${CMAKE_CURRENT_LIST_DIR}/eventsaver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventsaver.h
  ${CMAKE_CURRENT_LIST_DIR}/eventtexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventtexts.h
)
target_sources(tolvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/eventscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventscrn.h
  ${CMAKE_CURRENT_LIST_DIR}/eventscrncommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventscrnform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventscrnrecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/finalizestartscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/finalizestartscrn.h
  ${CMAKE_CURRENT_LIST_DIR}/openeventscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/openeventscrn.h
)
