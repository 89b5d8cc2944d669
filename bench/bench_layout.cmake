add_executable(bench_layout ${CMAKE_CURRENT_LIST_DIR}/bench_layout.cpp)
target_link_libraries(bench_layout PRIVATE layout_machine Qt6::Gui benchmark::benchmark)
