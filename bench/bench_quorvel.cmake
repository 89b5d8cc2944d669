# The window program's design road: "Calculate" in each mode, and an adjustment, each
# up to the redrawn schematic and output panel.
add_executable(bench_quorvel ${CMAKE_CURRENT_LIST_DIR}/bench_quorvel.cpp)
target_link_libraries(bench_quorvel PRIVATE quorvel_frontend benchmark::benchmark)
target_compile_definitions(bench_quorvel PRIVATE QUORVEL_DIR="${CMAKE_BINARY_DIR}/frontend")
add_dependencies(bench_quorvel appfont)
