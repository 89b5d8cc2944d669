# The window program: its main window, the number field, the private font, the entry.
add_library(quorvel_frontend STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Adjust.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Numedit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Privfont.cpp)
target_include_directories(quorvel_frontend PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(quorvel_frontend PUBLIC
  quorvel_design quorvel_schematic quorvel_resources vcl_controls lmd_controls win32_api)

add_executable(Quorvel ${CMAKE_CURRENT_LIST_DIR}/Quorvel.cpp)
target_link_libraries(Quorvel PRIVATE quorvel_frontend)
set_target_properties(Quorvel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/frontend)
add_dependencies(Quorvel appfont)
