# Timing of the help viewer (rendering, opening the window, loading a page). Not run by CTest:
#   build/bench/tolvane_bench_help [runs]
add_executable(tolvane_bench_help ${CMAKE_CURRENT_LIST_DIR}/bench_help.cpp)
target_link_libraries(tolvane_bench_help PRIVATE tolvane_benchcommon tolvane_testsupport)
