# Controls, forms, the application and screen objects, the message box, the end on signals.
add_library(vcl_controls STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Forms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Termination.cpp)
target_include_directories(vcl_controls PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vcl_controls PUBLIC vcl_graphics win32_api Qt6::Widgets)
