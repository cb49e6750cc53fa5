# The statistics panel on an event of 120 golfers in a season of 40 events. Not run by CTest:
#   build/bench/tolvane_bench_results [golfers] [events] [runs]
add_executable(tolvane_bench_results ${CMAKE_CURRENT_LIST_DIR}/bench_results.cpp)
target_link_libraries(tolvane_bench_results PRIVATE tolvane_benchcommon)
