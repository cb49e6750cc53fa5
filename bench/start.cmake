# The program's start beside a plain Qt Widgets program of its own (linked to Qt alone: an empty
# window, and one with a menu bar, tabs, a label and a field),
# fresh processes taking turns. Not run by CTest:
#   build/bench/tolvane_bench_start [golfers] [courses] [runs]
add_executable(tolvane_bench_plainwindow ${CMAKE_CURRENT_LIST_DIR}/plainwindow.cpp)
target_link_libraries(tolvane_bench_plainwindow PRIVATE Qt6::Widgets)
add_executable(tolvane_bench_start ${CMAKE_CURRENT_LIST_DIR}/bench_start.cpp)
target_link_libraries(tolvane_bench_start PRIVATE tolvane_benchcommon)
add_dependencies(tolvane_bench_start tolvane_bench_plainwindow)
