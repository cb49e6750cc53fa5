# Backing up a season-size league and opening the Preferences window. Not run by CTest:
#   build/bench/tolvane_bench_settings [golfers] [rounds] [runs]
add_executable(tolvane_bench_settings ${CMAKE_CURRENT_LIST_DIR}/bench_settings.cpp)
target_link_libraries(tolvane_bench_settings PRIVATE tolvane_benchcommon)
