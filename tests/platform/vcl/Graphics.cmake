# The rasteriser under the canvas, without Qt.
add_executable(test_vcl_raster ${CMAKE_CURRENT_LIST_DIR}/RasterTest.cpp)
target_link_libraries(test_vcl_raster PRIVATE vcl_raster GTest::gtest_main)
gtest_discover_tests(test_vcl_raster)

# Canvas, bitmap, font registry and string lists.
add_executable(test_vcl_graphics
  ${CMAKE_CURRENT_LIST_DIR}/CanvasTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClassesTest.cpp)
target_link_libraries(test_vcl_graphics PRIVATE vcl_graphics test_support_qt)
gtest_discover_tests(test_vcl_graphics PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
