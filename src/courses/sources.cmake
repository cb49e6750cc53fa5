# Sources of src/courses: plain classes (no widgets) in tolvane_core, windows and controls in tolvane_gui.
target_sources(tolvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/coursecomparestats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coursecomparestats.h
  ${CMAKE_CURRENT_LIST_DIR}/coursetees.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coursetees.h
  ${CMAKE_CURRENT_LIST_DIR}/impexpcourse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/impexpcourse.h
  ${CMAKE_CURRENT_LIST_DIR}/mycourse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mycourse.h
  ${CMAKE_CURRENT_LIST_DIR}/valarray.cpp
  ${CMAKE_CURRENT_LIST_DIR}/valarray.h
)
target_sources(tolvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/coursecomparescrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coursecomparescrn.h
  ${CMAKE_CURRENT_LIST_DIR}/courseinfoctr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/courseinfoctr.h
  ${CMAKE_CURRENT_LIST_DIR}/courseinfotees.cpp
  ${CMAKE_CURRENT_LIST_DIR}/holegrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/holegrid.h
  ${CMAKE_CURRENT_LIST_DIR}/impexpcoursecmds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/impexpcoursecmds.h
  ${CMAKE_CURRENT_LIST_DIR}/scorehistogram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scorehistogram.h
  ${CMAKE_CURRENT_LIST_DIR}/selectcolorscrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/selectcolorscrn.h
  ${CMAKE_CURRENT_LIST_DIR}/teelist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/teelist.h
)
