/*
 * Supplies the wording, the places and the numeric limits for the warnings about duty cycle,
 * resistors, capacitor and frequency. Two coordinate systems meet here: popup texts count from the
 * popup's corner, while blanks and notes on the main screen use absolute cells or pixels. An entry
 * with an empty text describes just an area to blank. Longer warnings come as several texts whose
 * rows follow one another above the popup's READY button, so added lines have to fit between them.
 * The limits are in the units of the entry fields: kΩ, µF and Hz.
 */
#pragma once
// Texts and places of the range warnings and the notes. Blanked areas and notes are
// screen cells; text windows are relative to the popup (cells from its top-left cell).
// Code page 437: EAh is the omega, ECh the infinity sign.
#include <bit>
#include <cstdint>

#include "dos/data/Frame.h"

// The leakage note row, blanked before and after the resistor-near-zero check (pixels).
constexpr FrameBox LeakageRowBlank{79, 284, 462, 297};
// Same height as LeakageRowBlank, but 16 pixels further to the left and 3 to the right. Both cover
// text row 36, y 288 to 295, where the leakage lines stand.
constexpr FrameBox LeakageRowBlankWide{63, 284, 465, 297};

// Shared by the refusals at 0 % and at 100 %, so a change of wording or line count affects both
// popups.
constexpr const char* DutyRefusedLines =
    "Parameters will be set back to the \r"
    "previous values after selection of \r"
    "READY.";

// Duty cycle of 0 %.
constexpr FrameText DutyZeroBlank{17, 8, 24, 22, ""};
constexpr FrameText DutyZeroText{1, 1, 7, 37,
                                 " The duty cycle of your circuit is \r"
                                 "set exactly   0 % .  This requires \r"
                                 "negative resistance. Increase duty \r"
                                 "cycle to realistic values."};
// The first text uses rows 1 to 4, row 5 stays empty, and these three lines take rows 6 to 8.
// READY stands in row 35 - 25 = 10, so one more line still leaves it free.
constexpr FrameText DutyZeroSecondText{6, 1, 15, 37, DutyRefusedLines};

// Duty cycle of 50 %.
constexpr FrameText DutyFiftyText{1, 1, 7, 37,
                                  " The  duty cycle of your circuit is \r"
                                  "set to 50%. Resistor  values  of 0\xEA \r"
                                  "will short the Vcc  source  through \r"
                                  "the discharge transistor.  The duty \r"
                                  "cycle  of  your  circuit should  be \r"
                                  "increased."};
// Follows the six lines of DutyFiftyText after an empty row and ends in row 9; READY is in row 37
// - 25 = 12.
constexpr FrameText DutyFiftySecondText{8, 1, 13, 37,
                                        " Parameters will be set to previous \r"
                                        "values after READY is selected."};

// Duty cycle of 100 %: the infinity sign over TEXT RA first.
constexpr FrameText InfinityOverRA{8, 11, 8, 19, "\xEC      "};
// Rows 17 to 24 are those of userinput's buttons, from RECALCULATE at 8 + 9 to the second row of
// QUIT at 8 + 15 + 1.
constexpr FrameText DutyHundredBlank{17, 6, 24, 24, ""};
constexpr FrameText DutyHundredText{1, 1, 7, 37,
                                    " The duty cycle of your circuit is \r"
                                    "set exactly 100 % .  This requires \r"
                                    "resistors of 0\xEA or \xEC\xEA. Reduce duty \r"
                                    "cycle to realistic values."};
constexpr FrameText DutyHundredSecondText{6, 1, 15, 37, DutyRefusedLines};

// Duty cycle above 100 %.
constexpr FrameText DutyAbove100Blank{17, 6, 24, 24, ""};
// The five lines end in row 5, although the window runs on to 18; READY is in row 30 - 22 = 8.
constexpr FrameText DutyAbove100Text{1, 1, 18, 37,
                                     " The duty cycle of your circuit can \r"
                                     "not exceed 100 %  without  the need \r"
                                     "for negative resistance. Parameters\r"
                                     "will be set back to the prior state\r"
                                     "after READY is selected. "};

// Advice near 50 % and near 100 %.
constexpr FrameText DutyNearBlank{17, 6, 24, 24, ""};
// This text and DutyNear100Text share one popup entry, so both have to end above its READY button
// in row 32 - 25 = 7. The five lines here end in row 5.
constexpr FrameText DutyNear50Text{1, 1, 7, 37,
                                   " The duty cycle of your circuit is \r"
                                   "too near the  50 %  limit for most \r"
                                   "practical  applications.  Consider \r"
                                   "increasing the duty  cycle of your \r"
                                   "design."};
constexpr FrameText DutyNear100Text{1, 1, 7, 37,
                                    " The duty cycle of your circuit is \r"
                                    "too near the  100 % limit for most \r"
                                    "practical  applications.  Consider \r"
                                    "decreasing duty cycle."};

// Duty cycle below 50 %, with the refused and the inverted duty cycle in the blanks.
constexpr FrameText DutyBelow50Blank{17, 6, 24, 24, ""};
constexpr FrameText DutyBelow50Text{1, 1, 7, 37,
                                    " The duty cycle  of your circuit is \r"
                                    "set to less than 50%.  No realistic \r"
                                    "resistor  values exist to make this \r"
                                    "a practical design. The duty  cycle \r"
                                    "of your circuit  must be increased."};
// The runs of spaces before the percent signs are gaps for the two numbers, placed by the row and
// column constants below. Changing the words before a gap shifts it away from its number.
constexpr FrameText DutyBelow50SecondText{8, 1, 24, 37,
                                          " A duty cycle of       %   can   be \r"
                                          "obtained by inverting the output of \r"
                                          "the timer  with the duty  cycle set \r"
                                          "to       % . "};
// Rows 16 and 17 lie inside the window of the second text, which reaches row 24, but below that
// text's last line in row 11.
constexpr FrameText DutyBelow50ThirdText{16, 1, 21, 37,
                                         " Parameters  will  set to the prior \r"
                                         "values after READY is selected."};
// The first line of DutyBelow50SecondText is row 8, and its percent sign stands in column 24. A
// value such as 40.000 fills columns 18 to 23 and just fits.
constexpr int DutyShownRow = 8, DutyShownColumn = 18;
// The fourth line of the same text, 8 + 3 = 11. The percent sign is in column 10, so 60.000 fills
// columns 4 to 9.
constexpr int InvertedDutyRow = 11, InvertedDutyColumn = 4;
// Two digits, the point and three decimals make six characters, the room left in both gaps;
// another decimal would run into the percent sign.
constexpr int DutyShownDecimals = 3;

// Resistor near zero (" RESISTOR NEAR ZERO OHMS "): the button column is blanked after
// the frame, relative to the popup (screen cells rows 16 to 24, columns 7 to 23).
constexpr FrameText NearZeroBlank{-24, -32, -16, -16, ""};
// Starts in row 3 because this popup is framed and has a title; the texts of the untitled block
// popups start in row 1.
constexpr FrameText NearZeroText{3, 1, 13, 36,
                                 "     A  resistor  value  has been \r"
                                 "calculated at essentially zero or \r"
                                 "negative ohms.  To prevent errors \r"
                                 "all parameters will be set to the \r"
                                 "previous  state  after  READY  is \r"
                                 "selected."};

// The small-resistor notes.
constexpr FrameText SmallMarksBlank{7, 23, 11, 25, ""};
// Takes in row 25 as well as the note's own row 26.
constexpr FrameText SmallNoteBlank{25, 1, 26, 45, ""};
// Row 8 is that of TEXT RA, and row 11 in the next mark that of TEXT RB, three rows lower as in
// FormUserinput. Both marks lie within SmallMarksBlank.
constexpr FrameText SmallMarkRA{8, 24, 8, 27, "*"};
constexpr FrameText SmallMarkRB{11, 24, 11, 27, "*"};
constexpr FrameText SmallNoteLine{26, 4, 26, 44, "* Small Resistors, Scale Values up."};
// Equals 100 Ω, the lower resistor limit given on the component ranges page.
constexpr double SmallResistor = 0.1;  // kΩ

// Calculated resistors: the leakage note and the high-resistor refusals.
constexpr FrameText ResistorLeakageBlank{36, 9, 36, 58, ""};
// Fills columns 11 to 49. The capacitor's own leakage line starts in the same cell but is two
// characters shorter, so the row should be blanked before one replaces the other.
constexpr FrameText ResistorLeakageLine{36, 11, 36, 55, "Capacitor C must be a low leakage type."};
// Equals 1 MΩ, a tenth of the upper resistor limit on the component ranges page, so the note
// concerns values still within the listed range.
constexpr double LeakyResistor = 1000;  // kΩ
// Wider than the blanks of the duty cycle warnings: columns 3 to 27 reach the right edge of the
// entry panel.
constexpr FrameText CalculatedResistorBlank{16, 3, 24, 27, ""};
// Five lines end in row 5, directly above READY in row 46 - 40 = 6, so this text has no room for
// another line. The popup for Resistor B is one row taller.
constexpr FrameText CalculatedRAText{1, 1, 11, 37,
                                     "The calculated value for Resistor A \r"
                                     "is out  of  range for this program. \r"
                                     "All parameters  will be set back to \r"
                                     "the previous state  when  READY  is \r"
                                     "selected."};
constexpr FrameText CalculatedRBText{1, 1, 11, 37,
                                     "The calculated value for Resistor B \r"
                                     "is out  of  range for this program. \r"
                                     "All parameters  will be set back to \r"
                                     "the previous state  when  READY  is \r"
                                     "selected."};

// The capacitor: the leakage note and the refusal.
constexpr FrameText CapacitorLeakageBlank{36, 8, 36, 63, ""};
constexpr FrameText CapacitorLeakageLine{36, 11, 36, 54, "Capacitor must be a low leakage type."};
constexpr double LeakyCapacitor = 100;  // µF
// One unit in the last place below the double nearest to 0.00001.
constexpr double LowestCapacitor = std::bit_cast<double>(uint64_t{0x3EE4F8B588E368F0});
// Equals 0.999999 F, just under the 1F named on the component ranges page.
constexpr double HighestCalculatedCapacitor = 999999;  // µF
constexpr FrameText CapacitorText{1, 1, 12, 31,
                                  "The  selected  parameter will \r"
                                  "cause the capacitor to be out \r"
                                  "of range. Resistors  must  be \r"
                                  "changed to obtain the desired \r"
                                  "frequency. Parameters will be \r"
                                  "set to the prior  values when \r"
                                  "ready is  selected. Displayed \r"
                                  "values may not be accurate."};

// The frequency.
constexpr FrameText FrequencyRangeBlank{16, 3, 24, 27, ""};
// Four lines end in row 4; READY follows in row 46 - 40 = 6.
constexpr FrameText FrequencyRangeText{1, 1, 11, 38,
                                       "The selected components will produce \r"
                                       "an out of range frequency. Component \r"
                                       "values will be set back to the prior \r"
                                       "values after READY is selected."};
// Half of the .000001 Hz named on the component ranges page, which leaves a margin below the
// listed limit. It corresponds to a period of 2000000 seconds, about 23 days.
constexpr double LowestFrequency = 0.0000005;  // Hz
// One hertz above 5 MHz, so a frequency of exactly 5000000 stays below it.
constexpr double HighestFrequency = 5000001;   // Hz
