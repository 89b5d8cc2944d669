#pragma once
// The parameter set's start values, its three calculations and the change detection.
void SetDefaultEntries();
void CalcFromComponents();
void CalcFromFrequency();
void CalcFromDutyCycle();
void DetectChange();
void DispatchRecalculation();
// Blanks the status line below the main window.
void ClearStatusLine();
