#pragma once
// The results panel: ON and OFF times with their units.
void ShowResults();
void ScaleTimeUnits();
