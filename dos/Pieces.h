#pragma once
// Pieces of the main screen given in screen pixels and placed through the run time relative
// to the main window's top-left cell, each with one pixel box.
#include "dos/data/Frame.h"
#include "platform/layout/Driver.h"
#include "platform/layout/Runtime.h"

// The main window's top-left pixel row (cell row 3).
constexpr int MainWindowY = 24;

// The screen box of the pixels (both corners included), mapped relative to the main window.
TPixelBox PlaceBox(const FrameBox& Box);

void PieceLine(const FrameBox& Line);
void PieceRectangle(const FrameBox& Corners);
// The box blanked to the background, whatever the drawing colour.
void PieceErase(const FrameBox& Box);
// The box filled in program colour Colour.
void PieceFill(int Colour, const FrameBox& Box);
// The ellipse of a box: radii half its width and height, centre at the first corner plus
// the radii; style 0 the outline, 2 and 5 filled.
void PieceEllipseBox(const FrameBox& Box, int Style);
// The ellipse of the centre and radii, placed with its bounding box.
void PieceEllipseAt(const FrameEllipse& E, int Style);
// The picture with its top-left pixel at the box's first corner, clipped to the box.
void PiecePicture(const FrameBox& Box, const TPictureRecord& Picture);
// A text in the font at its top-left pixel: select, service 50h, text, end.
void PieceText(const TFontRecord& Font, const FrameLetter& Text);
// A text through FONT TEXT entry 0 or 3, its position and clip mapped as one box.
void PieceFontText0(const TFontRecord& Font, const FontLine& Text);
void PieceFontText3(const TFontRecord& Font, const FontLine& Text);
