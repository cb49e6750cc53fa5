# The score card of one group in a league of 60,000 round records. Not run by CTest:
#   build/bench/tolvane_bench_scorecard [golfers] [events] [runs]
add_executable(tolvane_bench_scorecard ${CMAKE_CURRENT_LIST_DIR}/bench_scorecard.cpp)
target_link_libraries(tolvane_bench_scorecard PRIVATE tolvane_benchcommon)
