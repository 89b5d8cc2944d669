# The run time: mapping and clipping, origins, evaluation rules, number texts, forms.
add_executable(test_layout_runtime
  ${CMAKE_CURRENT_LIST_DIR}/RuntimeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EvaluateTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumbersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormsTest.cpp)
target_link_libraries(test_layout_runtime PRIVATE layout_runtime GTest::gtest_main)
gtest_discover_tests(test_layout_runtime)
