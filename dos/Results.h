#pragma once
// The results panel: ON and OFF times with their units.
void ShowResults();
void ScaleTimeUnits();

// The copies ShowResults takes of ON TIME US and OFF TIME US and puts back last.
extern double UnscaledOnTime;
extern double UnscaledOffTime;
