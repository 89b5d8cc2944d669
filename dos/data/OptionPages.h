/*
 * Supplies the fixed content of the options menu and of three information pages. A page is built
 * from blocks of text in absolute screen cells, with the A and B subscripts of the resistors kept
 * apart as letters at pixel positions, since a text cell cannot hold a lowered letter. The two are
 * tied only by their numbers: with cells of 8 by 8 pixels, moving a text window or adding a space
 * before an R leaves its subscript behind. The text windows also have to stay clear of the closing
 * button that the popup table places.
 */
#pragma once
// Texts and places of the options menu and the information pages (screen cells and pixels).
#include "dos/data/Frame.h"

// Absolute pixels, as corners. The buttons start in row 8 + 9 = 17 and end in row 8 + 15 + 1 = 24,
// which is y 136 to 199, so the box reaches a little past them above and below.
constexpr FrameBox ButtonColumnPixels{44, 128, 209, 203};  // form userinput's buttons
// Holds a size where FrameBox holds the opposite corner, so values cannot be copied from one type
// to the other unchanged.
struct FillBox {
    int X, Y, Width, Height;
};
// Covers x 418 to 621 and y 287 to 430. The options popup spans cells 34, 52 to 53, 77, or x 416
// to 623 and y 272 to 431, so its border and the strip with the title stay outside the fill.
constexpr FillBox OptionsInside{418, 287, 204, 144};

// The timer information page.
constexpr FrameText TimerFormulas{
    8, 7, 39, 78,
    "The 555 timer can produce timing intervals from microseconds to days. \r"
    "Time  intervals  are  established by  components   R , R  and C . The \r"
    "frequency of the output pulses can be calculated as:\r"
    "\r"
    "       1.44 \r"
    "   F=---------   ON TIME (Output High)= 0.693(R + R )C\r"
    "     C(R +2R )  \r"
    "\r"
    "                OFF TIME (Output Low )= 0.693(R )C\r"
    "\r"
    "                                                       100(R +R )\r"
    "The duty cycle, % of ON time, can be determined by:  D=----------\r"
    "                                                         R +2R"};
// Each letter falls just right of its R, in the lower part of the cell. In the second line of
// TimerFormulas the first R is character 51, hence column 7 + 51 = 58 and x 464 to 471; its A
// starts at 473. The line is row 9, y 72 to 79, and the A starts at 77.
constexpr FrameLetter TimerSubscripts[11] = {
    {121, 116, "A"}, {433, 108, "A"}, {520, 164, "A"}, {154, 116, "B"},
    {465, 108, "B"}, {433, 132, "B"}, {553, 164, "B"}, {561, 147, "B"},
    {473, 77, "A"},  {505, 76, "B"},  {537, 147, "A"},
};
// The last three lines lie below the window of ten rows.
constexpr FrameText TimerNotes{
    22, 7, 31, 77,
    "The duty cycle can range from just above 50% to just under 100%. The \r"
    "Vcc for most 555 versions must be in the range of +4.5 to +15 volts. \r"
    "Operation at +5 volts produces TTL compatible output pulses. The 555 \r"
    "is available from several manufactures under the part numbers listed \r"
    "below: \r"
    "       LM555, NE555, SA555, MC1555,SN72555, and others. \r"
    "\r"
    "Maximum voltage ratings from different manufactures may vary. \r"
    "Technical specifications for the specific 555 chip should be examined \r"
    "before making design commitments. \r"
    "\r"
    "Frequency and duty cycle of a 555 timer is largely independent of Vcc \r"
    "variations. This is a significant advantage in the design of low cost \r"
    "systems.  "};
// The twelve characters fill columns 53 to 64, so the number can follow directly at
// FreeMemoryColumn, 53 + 12 = 65. A longer label needs that column moved as well.
constexpr FrameText FreeMemoryLabel{38, 53, 38, 66, "FREE MEMORY="};
constexpr int FreeMemoryRow = 38;
constexpr int FreeMemoryColumn = 65;

// The suggestions page.
constexpr FrameText CapacitorAdvice{
    8, 9, 34, 74,
    "\r"
    "    Capacitor C must be a low leakage type. In general, the\r"
    "\r"
    "capacitor leakage resistance must be greater than 2/3 of R + R\r"
    "\r"
    "for the circuit to work at all. Leakage resistances which are\r"
    "\r"
    "less than several times R + R  will make calculations \r"
    "\r"
    "inaccurate.\r"
    "\r"
    "\r"
    "    Capacitor C must have a low temperature coefficient. Shifts \r"
    "\r"
    "in capacitance caused by temperature will directly affect the \r"
    "\r"
    "frequency of operation the circuit. Some suggested capacitor \r"
    "\r"
    "types are polycarbonate, mylar, tantalum, polystyrene, and \r"
    "\r"
    "teflon."};
// Code page 437: EAh is the omega, E6h the micro sign.
constexpr FrameText ResistorAdvice{
    30, 9, 48, 74,
    "\r"
    "     In general, most good designs keep resistor values in the \r"
    "\r"
    "range of a few hundred ohms to less than 10M\xEA. Timing capacitors \r"
    "\r"
    "exceeding 10\xE6"
    "F must have very low leakage."};
// The first pair belongs to the line with 2/3 of R + R in row 11, the second to the line with
// several times R + R in row 15. In the first, R is character 57, so it stands in column 9 + 57 =
// 66 and ends at x 535, and the A follows at 536.
constexpr FrameLetter SuggestionSubscripts[4] = {
    {536, 91, "A"},
    {569, 92, "B"},
    {272, 123, "A"},
    {304, 123, "B"},
};

// The component ranges page.
constexpr FrameText RangeNotes{9, 28, 42, 77,
                               "Component values and circuit parameters must be \r"
                               "kept  in the  ranges below  for  proper program \r"
                               "operation.\r"
                               "\r"
                               "R & R must be between 100\xEA to 10M\xEA\r"
                               "\r"
                               "C must be between 100pF and 1F\r"
                               "\r"
                               "Frequency must be greater than .000001 Hz\r"
                               "\r"
                               "Duty Cycle must be in the range of 51% to 99%\r"
                               "\r"
                               "\r"
                               "This  program will process parameters outside of \r"
                               "the ranges  listed.   This allows  the  user  to \r"
                               "explore even unrealistic component choices. Some \r"
                               "extreme range  deviations cause  warnings  to be \r"
                               "posted. \r"
                               "\r"
                               "Some extreme component selections may exceed the \r"
                               "display  digit range of the  program. The viewed \r"
                               "numbers may  be  truncated and  inaccurate under \r"
                               "such circumstances.  The  display of an \" Out of \r"
                               "Range\" message  means that all displayed data is \r"
                               "questionable.\r"
                               "\r"
                               " "};
// Both belong to the fifth line of RangeNotes, row 13. The R characters stand in columns 28 and 32
// and end at x 231 and 263, one pixel before their letters.
constexpr FrameLetter RangeSubscripts[2] = {{232, 107, "A"}, {264, 107, "B"}};
