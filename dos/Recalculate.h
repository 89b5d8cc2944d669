#pragma once
// The recalculate cycle and the previous set.
void OnRecalculate();
void SaveParameters();
