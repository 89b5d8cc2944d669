#pragma once
// The design state: one block of plain globals, alive for the whole run, read and
// written directly on the GUI thread.
#include <cstdint>
#include <string>

#include "platform/vcl/Types.h"

extern bool DesignShown;
extern bool SolutionShown;
extern std::string FontName;
extern TRect PartRects[5];   // 0: C1, 1..4: R1..R4, pixels of Image2
extern std::string AppPath;  // program folder with a trailing separator
extern TRect MenuRects[5];   // pixels of Image1
extern int32_t MenuTextWidths[5];
extern uint8_t CurrentPage;    // 0 none, 1 design, 2 applications, 3 data, 4 help
extern int32_t DesignMode;     // 0 none, 1 > 50 %, 2 = 50 %, 3 < 50 %, 4 monostable
extern int32_t AppIndex;       // 1..14 once set
extern double Frequency;       // Hz
extern double DutyCycle;       // fraction
extern double PulseLength;     // s
extern double C1, C2, C3, C4;  // F
extern double R1, R2, R3;      // ohm
extern double CalcC1, CalcR1, CalcR2;
extern int32_t FreqDecimals;
extern int32_t DutyDecimals;
extern int32_t CapIndex;   // 0..11
extern int32_t CapDecade;  // C1 = E12[CapIndex] / 10^CapDecade
extern TRect SchematicRect;
extern double TimeHigh, TimeLow;  // s
extern bool SolveDone;
extern int32_t SelectedResistor;  // 1 or 2 once set
extern bool AdjustingCap;
extern double ScaleFactor;  // the Double nearest 1.2 once set
extern uint8_t TimerKind;   // 0: 555, 2: 556 half A, 3: 556 half B
// The drawing grid of the schematic or page on show: a 70th of its width, a 33rd of its
// height, in pixels.
extern int32_t GridX;
extern int32_t GridY;
extern const std::string VersionText;

// Every size that follows the display scale: base x ScaleFactor at extended
// precision, truncated toward zero.
int32_t Scaled(int32_t base);
// The same truncation for a product with any other factor.
int32_t TruncProduct(long double a, long double b);

// Puts the block back to its start values (the program does this once; tests often).
void ResetDesignState();
