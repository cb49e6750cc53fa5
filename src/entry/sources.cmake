# Sources of src/entry: the application object; main.cpp beside it is the executable itself.
target_sources(tolvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/app.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app.h
)
