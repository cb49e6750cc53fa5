# Score cards and the group list of a full event (30 groups of four) drawn to PDF. Not run by CTest:
#   build/bench/tolvane_bench_printing [groups] [runs]
add_executable(tolvane_bench_printing ${CMAKE_CURRENT_LIST_DIR}/bench_printing.cpp)
target_link_libraries(tolvane_bench_printing PRIVATE tolvane_benchcommon)
