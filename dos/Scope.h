#pragma once
// The oscilloscope display.
void DrawScope();
