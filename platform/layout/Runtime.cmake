# The run time: start-up and exit, anchors and clipping, origins, save buffers, forms,
# number texts and the evaluation rules.
add_library(layout_runtime STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Runtime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Forms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Evaluate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Numbers.cpp)
target_include_directories(layout_runtime PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(layout_runtime PUBLIC layout_machine)
