#pragma once
// The checks of the entries before a recalculation: minus signs, resistor, capacitor,
// duty-cycle and frequency limits, and the components' product.
void ValidateEntries();
void CheckTooSmall();
void CheckEnteredResistors();
void CheckRALow();
void ForceRAMinimum();
void CheckRAHigh();
void CheckRBLow();
void ForceRBMinimum();
void CheckRBHigh();
void CheckResistorRatio();
void ClampCapacitor();
void CheckEnteredDuty();
void CheckEnteredFrequency();
