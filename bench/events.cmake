# The event window on a league of 5,000 golfers: opening an event of 200 participants (30 full
# group boxes) and saving it. Not run by CTest:
#   build/bench/tolvane_bench_events [golfers] [runs]
add_executable(tolvane_bench_events ${CMAKE_CURRENT_LIST_DIR}/bench_events.cpp)
target_link_libraries(tolvane_bench_events PRIVATE tolvane_benchcommon)
