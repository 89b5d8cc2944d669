# The emulated machine: its core without Qt, and the presenter with a headless Qt application.
add_executable(test_layout_machine
  ${CMAKE_CURRENT_LIST_DIR}/DriverTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MachineTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrimitivesTest.cpp)
target_link_libraries(test_layout_machine PRIVATE layout_machine GTest::gtest_main)
gtest_discover_tests(test_layout_machine)

add_executable(test_layout_window ${CMAKE_CURRENT_LIST_DIR}/WindowTest.cpp)
target_link_libraries(test_layout_window PRIVATE layout_window GTest::gtest)
target_compile_definitions(test_layout_window PRIVATE SAMPLE_PNG="${CMAKE_CURRENT_BINARY_DIR}/machine_sample.png")
gtest_discover_tests(test_layout_window)
