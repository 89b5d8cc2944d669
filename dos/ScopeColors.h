#pragma once
// The scope's colour choices: the " COLOR SELECT " popup with form get colors, and the
// fill and drawing colour that the scope takes from a choice.

// The choice (1 to 6) that FillScopeBackground and SetGraticuleColor read; DrawScope
// copies one of the two fields of form get colors into it first.
extern int CurrentColorChoice;

// The popup with the swatches and form get colors, run until CONTINUE.
void SelectColors();
void DrawColorSwatches();
// The scope's screen area filled in the colour of CurrentColorChoice (nothing for none).
void FillScopeBackground();
// The colour of CurrentColorChoice made the drawing colour (unchanged for none).
void SetGraticuleColor();
