# Opening the main window on a large league (5,000 golfers, 500 courses). Not run by CTest:
#   build/bench/tolvane_bench_mainwindow [golfers] [courses] [runs]
add_executable(tolvane_bench_mainwindow ${CMAKE_CURRENT_LIST_DIR}/bench_mainwindow.cpp)
target_link_libraries(tolvane_bench_mainwindow PRIVATE tolvane_benchcommon)
