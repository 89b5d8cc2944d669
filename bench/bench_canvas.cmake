add_executable(bench_canvas ${CMAKE_CURRENT_LIST_DIR}/bench_canvas.cpp)
target_link_libraries(bench_canvas PRIVATE vcl_graphics benchmark::benchmark)
target_compile_definitions(bench_canvas PRIVATE QUORVEL_APPFONT="${QUORVEL_APPFONT}")
add_dependencies(bench_canvas appfont)
