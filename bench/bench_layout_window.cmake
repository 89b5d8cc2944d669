# The program in its window (offscreen): a key press into the window widget up to the presented
# frame, at scales 1, 2 and 3, next to a bare widget repainting one cell.
add_executable(bench_layout_window ${CMAKE_CURRENT_LIST_DIR}/bench_layout_window.cpp)
target_link_libraries(bench_layout_window PRIVATE ambrith_dos layout_window benchmark::benchmark)
