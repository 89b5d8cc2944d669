add_executable(bench_schematic ${CMAKE_CURRENT_LIST_DIR}/bench_schematic.cpp)
target_link_libraries(bench_schematic PRIVATE quorvel_schematic quorvel_resources Qt6::Gui
  benchmark::benchmark)
target_compile_definitions(bench_schematic PRIVATE QUORVEL_APPFONT="${QUORVEL_APPFONT}")
add_dependencies(bench_schematic appfont)
