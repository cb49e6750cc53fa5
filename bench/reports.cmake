# The season table of the individual reports on a season-size league (5,000 golfers, 40 finalised
# events, 60,000 round records), against the sqlite3 tool reading the same rows. Not run by CTest:
#   build/bench/tolvane_bench_reports [runs]
add_executable(tolvane_bench_reports ${CMAKE_CURRENT_LIST_DIR}/bench_reports.cpp)
target_link_libraries(tolvane_bench_reports PRIVATE tolvane_benchcommon)
