# Sources of src/modules: the loader of the program's modules (in tolvane_gui) and the modules it
# loads, shared libraries of their own that the program loads only when it first needs them.
target_sources(tolvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/moduleloader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/moduleloader.h
  ${CMAKE_CURRENT_LIST_DIR}/netlink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/netlink.h
)
target_sources(tolvane_sound PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/soundmodule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/soundmodule.h
)
target_sources(tolvane_net PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/httpanswer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/httpanswer.h
  ${CMAKE_CURRENT_LIST_DIR}/netmodule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/netmodule.h
)
