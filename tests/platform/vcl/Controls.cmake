# Controls, forms, seams of the modal boxes, the beep, cursors and files; what the
# screen shows and what is repainted.
add_executable(test_vcl_controls ${CMAKE_CURRENT_LIST_DIR}/ControlsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RepaintTest.cpp)
target_link_libraries(test_vcl_controls PRIVATE vcl_controls lmd_controls win32_api test_support_qt)
gtest_discover_tests(test_vcl_controls PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
