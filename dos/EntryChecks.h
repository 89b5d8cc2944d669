#pragma once
// The checks of the entries before a recalculation: minus signs, resistor, capacitor,
// duty-cycle and frequency limits, and the components' product.
#include <cstdint>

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

// FIND TEXT's and INSERT TEXT's results in ValidateEntries; SEARCH STATUS 1 means found.
extern uint8_t SearchStatus;
extern uint16_t SearchPosition;
extern uint8_t InsertStatus;
