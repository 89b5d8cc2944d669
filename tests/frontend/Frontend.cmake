# The main window: start-up, pages, set-ups, the number field, click routing, the
# adjust dialog, the road of one design, the end on signals and what the screen shows.
add_executable(test_frontend
  ${CMAKE_CURRENT_LIST_DIR}/StartupTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PagesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumeditTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdjustTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoutingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoadTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SignalsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenTest.cpp)
target_link_libraries(test_frontend PRIVATE quorvel_frontend test_support_qt)
# The built program runs as a child process in the signal tests.
target_compile_definitions(test_frontend PRIVATE QUORVEL_PROGRAM="$<TARGET_FILE:Quorvel>")
add_dependencies(test_frontend Quorvel)
gtest_discover_tests(test_frontend PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
