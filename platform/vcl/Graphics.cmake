# The rasteriser under the canvas: a plain pixel surface and the primitives over it, no Qt.
add_library(vcl_raster STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Surface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Primitives.cpp)
target_include_directories(vcl_raster PUBLIC ${PROJECT_SOURCE_DIR})

# Canvas, bitmap, font and string lists of the class library stand-in.
add_library(vcl_graphics STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Graphics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Classes.cpp)
target_include_directories(vcl_graphics PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vcl_graphics PUBLIC win32_fonts Qt6::Gui Qt6::Core PRIVATE vcl_raster)

# The program's drawing font "Technical": a technical-lettering font of Debian's
# fonts-osifont with its family renamed, written beside the program.
set(APPFONT_SOURCE /usr/share/fonts/truetype/osifont/osifont.ttf)
set(APPFONT_OUTPUT ${CMAKE_BINARY_DIR}/frontend/appfont.dat)
add_custom_command(
  OUTPUT ${APPFONT_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/frontend
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/make_appfont.py
          ${APPFONT_SOURCE} ${APPFONT_OUTPUT} Technical
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/make_appfont.py ${APPFONT_SOURCE}
  COMMENT "Writing appfont.dat (family Technical)"
  VERBATIM)
add_custom_target(appfont ALL DEPENDS ${APPFONT_OUTPUT})
set(QUORVEL_APPFONT ${APPFONT_OUTPUT} CACHE INTERNAL "The generated drawing font file")
