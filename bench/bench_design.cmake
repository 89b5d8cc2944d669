add_executable(bench_design ${CMAKE_CURRENT_LIST_DIR}/bench_design.cpp)
target_link_libraries(bench_design PRIVATE quorvel_design benchmark::benchmark)
