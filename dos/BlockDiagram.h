#pragma once
// The inside of the timer chip on the main screen, drawn once, in this order.
void DrawTimerInternals();
void DrawDischargeTransistor();
void DrawDividerSupply();
void DrawComparatorInputs();
