# The emulated machine: screen, driver services, dispatcher, fonts, video memory, DOS stand-ins
# and input (free of Qt), and the Qt presenter that shows it.
add_library(layout_machine STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Primitives.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CellFont.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Dispatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Driver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoMemory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DosServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Input.cpp)
target_include_directories(layout_machine PUBLIC ${PROJECT_SOURCE_DIR})

add_library(layout_window STATIC ${CMAKE_CURRENT_LIST_DIR}/Window.cpp)
target_include_directories(layout_window PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(layout_window PUBLIC layout_machine Qt6::Widgets)
