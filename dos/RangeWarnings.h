#pragma once
// The warnings on a calculated parameter set: refusals restore the previous set and ask
// for another pass, advice keeps it, notes mark the main screen.
void RunRangeWarnings();
void WarnDutyZero();
void WarnDutyFifty();
void WarnDutyHundred();
void WarnDutyAbove100();
void WarnDutyNear50();
void WarnDutyNear100();
void WarnDutyBelow50();
void CheckResistorsNearZero();
void WarnResistorNearZero();
void NoteSmallResistors();
void CheckCalculatedResistors();
void CheckCapacitor();
void CheckFrequencyRange();

extern double InvertedDuty;  // 100 - REAL DUTY CYCLE, shown by WarnDutyBelow50
