/*
 * Defines the shared calculation results and change-detection state, the numbers zero until a
 * calculation sets them.
 */
#include "dos/Parameters.h"

double FrequencyHz = 0;
double PeriodSec = 0;
double DutyFraction = 0;
double OnTimeUs = 0;
double OffTimeUs = 0;
double RAValue = 0;
double RBValue = 0;
double CValue = 0;
double DutyPercent = 0;

int16_t ChangeKind = 0;
double DutyBeforeEdit = 0;
int16_t TooSmallFlag = 0;
RtText WorkText;
