# Start-up of the window program next to a bare Qt window, each in a fresh process.
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp)
target_link_libraries(bench_startup PRIVATE quorvel_frontend benchmark::benchmark)
target_compile_definitions(bench_startup PRIVATE QUORVEL_DIR="${CMAKE_BINARY_DIR}/frontend")
add_dependencies(bench_startup appfont)
# The Ambrith role's child: the program's entry up to its first painted frame.
add_executable(bench_startup_ambrith ${CMAKE_CURRENT_LIST_DIR}/bench_startup_ambrith.cpp)
target_link_libraries(bench_startup_ambrith PRIVATE ambrith_dos layout_window)
target_compile_definitions(bench_startup PRIVATE
  AMBRITH_START="$<TARGET_FILE:bench_startup_ambrith>")
add_dependencies(bench_startup bench_startup_ambrith)
