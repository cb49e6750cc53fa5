# Automatic grouping of 120 golfers with a season of partner history. Not run by CTest:
#   build/bench/tolvane_bench_grouping [golfers] [events] [runs]
add_executable(tolvane_bench_grouping ${CMAKE_CURRENT_LIST_DIR}/bench_grouping.cpp)
target_link_libraries(tolvane_bench_grouping PRIVATE tolvane_benchcommon)
