# The main window: start-up, pages, set-ups, the number field, click routing, the
# adjust dialog and the road of one design.
add_executable(test_frontend
  ${CMAKE_CURRENT_LIST_DIR}/StartupTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PagesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumeditTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdjustTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoutingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoadTest.cpp)
target_link_libraries(test_frontend PRIVATE quorvel_frontend test_support_qt)
gtest_discover_tests(test_frontend PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
