#pragma once
// The parameter set's start values and its calculations.
void SetDefaultEntries();
void CalcFromComponents();
