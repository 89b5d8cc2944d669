#pragma once
// The derived values of the parameter set and the change detection's state. The five
// entries themselves are the fields of form userinput (Forms.h).
#include <cstdint>

#include "platform/layout/Evaluate.h"

extern double FrequencyHz;   // Hz
extern double PeriodSec;     // s
extern double DutyFraction;  // 1 = 100 %; the scope's waveform follows it
extern double OnTimeUs;      // µs (seconds between two steps of CalcFromDutyCycle)
extern double OffTimeUs;     // µs (as OnTimeUs)
extern double RAValue;       // ohms
extern double RBValue;       // ohms
extern double CValue;        // farads in CalcFromComponents, µF in CalcFromFrequency
extern double DutyPercent;   // %

// 0 nothing changed, 1 RA, RB or C, 2 frequency, 3 duty cycle, 4 duty cycle and frequency.
extern int16_t ChangeKind;
// REAL DUTY CYCLE when form userinput was last started; a refused duty-cycle entry goes back to it.
extern double DutyBeforeEdit;
// 1 when the entry checks found the components' product too small and restored the set.
extern int16_t TooSmallFlag;
// The target of every number formatting, and the entry checks' search copy.
extern RtText WorkText;
