# Finalising an event of 120 golfers in seasons of 1, 4 and 16 times 5,000 golfers x 40 events,
# beside one bare walk of the rounds. Not run by CTest:
#   build/bench/tolvane_bench_finalize [runs]
add_executable(tolvane_bench_finalize ${CMAKE_CURRENT_LIST_DIR}/bench_finalize.cpp)
target_link_libraries(tolvane_bench_finalize PRIVATE tolvane_benchcommon)
