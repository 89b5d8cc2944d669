/*
 * Supplies the entry checks with their limits, the wording of the refusals and the places to draw
 * them. A limit goes with a text window, mostly also with a rectangle to blank, and, where one
 * wording serves both resistors, with letters drawn separately into its gaps. Text windows in
 * titled popups start at row 3, those in block popups at row 1. Resistances are in kΩ and
 * capacitances in µF, so a message that speaks of ohms differs from its constant by a factor of
 * 1000.
 */
#pragma once
// Texts and places of the entry checks' popups. Blanked areas are screen cells of the
// button column of form userinput; text windows and letters are relative to the popup
// (cells from its top-left cell, pixels from its top-left pixel). Code page 437: EAh is
// the omega, E6h the micro sign.
#include <bit>
#include <cstdint>

#include "dos/data/Frame.h"

// Minus signs (" ENTRY ERROR ").
constexpr FrameText EntryErrorResistorBlank{17, 5, 24, 26, ""};
// Corners are top, left, bottom, right, all included: rows 17 to 24 and columns 5 to 25 make 8
// rows of 21 cells.
constexpr FrameText EntryErrorCapacitorBlank{17, 5, 24, 25, ""};
constexpr FrameText EntryErrorDutyBlank{17, 5, 24, 25, ""};
// One row deeper than the other entry error areas: it ends at row 25, which makes 9 rows.
constexpr FrameText EntryErrorFrequencyBlank{17, 5, 25, 25, ""};
// The two spaces after R leave room for the A or B drawn there; closing the gap would make letter
// and text collide. A \r ends a line, so a line holding nothing else spaces the text out.
constexpr FrameText EntryErrorResistorText{3, 1, 9, 42,
                                           "R  must be a positive real number. The \r"
                                           "\r"
                                           "entry  will be set to the prior value."};
// Pixels, x then y. With 8-pixel cells the R in column 1 of row 3 covers x 8 to 15 from y 24 down,
// so 18, 28 lies just right of it and 4 pixels lower, as a subscript. If the text window moves,
// this must move too.
constexpr FrameLetter EntryErrorLetterA{18, 28, "A"};
constexpr FrameLetter EntryErrorLetterB{18, 28, "B"};
// C carries no subscript, so no letter goes with this text.
constexpr FrameText EntryErrorCapacitorText{3, 1, 9, 42,
                                            "C  must be a positive real number. The \r"
                                            "\r"
                                            "entry  will be set to the prior value."};
constexpr FrameText EntryErrorDutyText{3, 1, 9, 41,
                                       "Duty  cycle  must  be a positive real \r"
                                       "\r"
                                       "number.  The entry will be set to the \r"
                                       "\r"
                                       "prior value."};
constexpr FrameText EntryErrorFrequencyText{3, 1, 9, 41,
                                            "   Frequency must  be a positive real \r"
                                            "\r"
                                            "number.  The entry will be set to the \r"
                                            "\r"
                                            "prior value."};

// Resistor limits (block popups).
constexpr FrameText ResistorLimitBlank{16, 5, 24, 26, ""};
// Shared by both resistors: R stands in the first and the fifth line, each time followed by two
// spaces for its letter. Rewording a line before its R shifts the places that RALimitLetters and
// RBLimitLetters rely on.
constexpr const char* ResistorLimitLines =
    "The current value for  R  is out \r"
    "\r"
    "of range  for this program.  The \r"
    "\r"
    "value for R  will be set back to \r"
    "\r"
    "the prior value  when  READY  is \r"
    "\r"
    "selected.";
constexpr FrameText RALimitText{1, 1, 9, 34, ResistorLimitLines};  // all nine lines
constexpr FrameText RBLimitText{1, 1, 16, 35, ResistorLimitLines};
// First letter: R is in column 24, pixels 192 to 199, so 201 is just right of it, and row 1 starts
// at y 8, plus 4 gives 12. Second letter: R in column 11 ends at pixel 95, giving 97, and the
// fifth line starts at y 40, giving 44.
constexpr FrameLetter RALimitLetters[2]{{201, 12, "A"}, {97, 44, "A"}};
// The same places as for A, because both windows start at row 1, column 1 and hold the same lines.
constexpr FrameLetter RBLimitLetters[2]{{201, 12, "B"}, {97, 44, "B"}};

// Both the current and the previous resistor too small (" RESISTOR OUT OF RANGE ").
constexpr FrameText ForceRAMinimumText{3, 1, 12, 40,
                                       "Both the current  and previous  values \r"
                                       "for Ra are too small for calculations. \r"
                                       "Ra will be set to  1\xEA after  READY  is \r"
                                       "selected."};
constexpr FrameText ForceRBMinimumText{3, 1, 12, 40,
                                       "Both the current  and previous  values \r"
                                       "for Rb are too small for calculations. \r"
                                       "Rb will be set to  1\xEA after  READY  is \r"
                                       "selected."};
// This is the 1 ohm named in the two texts above. The text constant below spells the same number,
// since an entry keeps a text and a value side by side; change them together.
constexpr double LowestResistor = 0.001;  // kΩ
constexpr const char* LowestResistorText = ".001";
constexpr double HighestResistor = 19999;  // kΩ

// Resistor ratio (block popup).
constexpr FrameText ResistorRatioBlank{16, 5, 24, 26, ""};
constexpr FrameText ResistorRatioText{1, 1, 9, 38,
                                      "The selected resistors will produce \r"
                                      "a duty cycle too near the 50% limit \r"
                                      "for  calculation by  this  program. \r"
                                      "Resistor values will be set back to  \r"
                                      "the previous  values when  READY is \r"
                                      "selected."};

// One unit in the last place below the double nearest to 0.00001.
constexpr double LowestResistorRatio = std::bit_cast<double>(uint64_t{0x3EE4F8B588E368F0});

// Capacitor limit (block popup).
constexpr FrameText ClampCapacitorBlank{17, 6, 24, 26, ""};
// The string is split after \xE6 because a hex escape takes every hex digit that follows: joined,
// the F would be read as part of the character code.
constexpr FrameText ClampCapacitorText{1, 1, 14, 32,
                                       "The current value  for  C  is \r"
                                       "\r"
                                       "out of range for this program. \r"
                                       "\r"
                                       "The value for  C  will be set \r"
                                       "\r"
                                       "to  999999\xE6"
                                       "F  when  READY  is \r"
                                       "\r"
                                       "selected."};
// The figure also stands in HighestCapacitorText and in the popup text, which promises it as the
// new value, so all three have to stay equal.
constexpr double HighestCapacitor = 999999;  // µF
constexpr const char* HighestCapacitorText = "999999";

// Duty cycle range (" OUT OF RANGE ").
constexpr FrameText EnteredDutyBlank{17, 6, 24, 27, ""};
constexpr FrameText EnteredDutyText{3, 2, 8, 37,
                                    "The  entered  Duty Cycle is out of \r"
                                    "range for calculations. Duty Cycle \r"
                                    "will be set  back to the  previous \r"
                                    "value."};
constexpr double LowestDuty = 0.5;   // %
// Entries between 100 and 120 lie within this limit; duties above 100 have a range warning of
// their own, and the scope guard blanks its plot above the same 120.
constexpr double HighestDuty = 120;  // %

// Components' product too small (block popup).
constexpr FrameText TooSmallText{1, 1, 10, 35,
                                 "The resistor and capacitor values \r"
                                 "selected are too small to be used \r"
                                 "in  calculations. Increase one or \r"
                                 "more component values. Parameters \r"
                                 "will be  set  back  to the  prior \r"
                                 "values when ready is selected."};
// Two resistances multiply one capacitance: 0.001 kΩ twice with 0.0001 µF comes to about 1e-10,
// right at the edge.
constexpr double SmallestProduct = 1e-10;  // kΩ x kΩ x µF, refused at or below

// Frequency range (" FREQUENCY TOO HIGH ", " FREQUENCY TOO LOW ").
constexpr FrameText EnteredFrequencyBlank{16, 0, 24, 27, ""};
constexpr FrameText FrequencyTooHighText{3, 1, 8, 38,
                                         "The  entered  frequency  is too high \r"
                                         "for this  program  to  process.  The \r"
                                         "frequency will  be set  back  to the \r"
                                         "prior value after READY is selected."};
constexpr FrameText FrequencyTooLowText{3, 1, 7, 35,
                                        "The frequency is too low for this \r"
                                        "program to process. The frequency \r"
                                        "will be set  back to the previous \r"
                                        "value after READY is selected."};
// The same 5.0MHz that FrequencyRefusedText quotes as its upper bound; the text of this popup
// names no figure.
constexpr double HighestEnteredFrequency = 5000000;   // Hz
// One cycle at this frequency lasts 1e7 s, or 1e13 in the µs of the ON and OFF times.
constexpr double LowestEnteredFrequency = 0.0000001;  // Hz
