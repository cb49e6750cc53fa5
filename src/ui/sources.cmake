# Sources of src/ui: plain classes (no widgets) in tolvane_core, windows and controls in tolvane_gui.
target_sources(tolvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/listexport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listexport.h
  ${CMAKE_CURRENT_LIST_DIR}/listprintlayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listprintlayout.h
)
target_sources(tolvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/activityscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/activityscrn.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calendar.h
  ${CMAKE_CURRENT_LIST_DIR}/mrwcheckbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mrwcheckbox.h
  ${CMAKE_CURRENT_LIST_DIR}/mrwmsgbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mrwmsgbox.h
  ${CMAKE_CURRENT_LIST_DIR}/newmrwbtn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/newmrwbtn.h
  ${CMAKE_CURRENT_LIST_DIR}/newplus_minusctr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/newplus_minusctr.h
  ${CMAKE_CURRENT_LIST_DIR}/okcancelctr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/okcancelctr.h
  ${CMAKE_CURRENT_LIST_DIR}/picturebutton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picturebutton.h
  ${CMAKE_CURRENT_LIST_DIR}/pressable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pressable.h
  ${CMAKE_CURRENT_LIST_DIR}/printinglb.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printinglb.h
  ${CMAKE_CURRENT_LIST_DIR}/sandbackdrop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sandbackdrop.h
  ${CMAKE_CURRENT_LIST_DIR}/spellhighlighter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spellhighlighter.h
  ${CMAKE_CURRENT_LIST_DIR}/textfit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textfit.h
)
