#pragma once
// Texts and places of the calculations: the refused-frequency popup and the status line.
#include "dos/data/Frame.h"

// The button column of form userinput, blanked before the refused-frequency popup.
constexpr FrameText FrequencyRefusedBlank{16, 3, 24, 27, ""};
// Relative to the popup (screen cells rows 41 to 52, columns 44 to 76).
constexpr FrameText FrequencyRefusedText{1, 1, 12, 33,
                                         "Frequency is out or range for \r"
                                         "recalculating   resistor  and \r"
                                         "capacitor  values.  Frequency \r"
                                         "must  be  in   the  range  of \r"
                                         "0.000001Hz and 5.0MHz  to  be \r"
                                         "processed. Frequency  will be \r"
                                         "set to  the prior value after \r"
                                         "selection of ready.\r"};

// TEXT RA for the infinite RA of a 100 % duty cycle: the infinity sign (code page 437).
constexpr const char* InfiniteRAText = "\xEC";

// The status line below the main window: screen pixel of its top-left corner.
constexpr int StatusLineX = 84;
constexpr int StatusLineY = 467;
constexpr const char* StatusComponents = "Updated parameters based on new values for Ra, Rb, or C.";
constexpr const char* StatusFrequency = "Updated parameters based on new value for frequency.";
constexpr const char* StatusDutyCycle = "Updated parameters based on new value for duty cycle. \r";
