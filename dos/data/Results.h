#pragma once
// Places and texts of the results panel (screen cells and pixels).
#include "dos/data/Frame.h"

constexpr FrameText ResultNumbersBlank{32, 12, 34, 27, ""};
constexpr FrameText UnitColumnBlank{28, 28, 34, 31, ""};
constexpr FrameText ScaledUnitColumnBlank{27, 28, 34, 31, ""};

// Code page 437: E6h is the micro sign.
constexpr FrameText UnitsMicroseconds{28, 28, 34, 34, "Hz\r\r%\r\r\xE6S\r\r\xE6S\r"};
constexpr FrameText UnitsMilliseconds{28, 28, 34, 33, "Hz\r\r%\r\rmS\r\rmS\r"};
constexpr FrameText UnitsSeconds{28, 28, 34, 35, "Hz\r\r%\r\rSec.\r\rSec."};
constexpr FrameText UnitsMinutes{28, 28, 34, 35, "Hz\r\r%\r\rMin.\r\rMin."};
constexpr FrameText UnitsHours{28, 28, 34, 35, "Hz\r\r%\r\rHrs.\r\rHrs."};

constexpr FrameBox OnTimeFrame{99, 254, 220, 265};
constexpr FrameBox OffTimeFrame{99, 270, 220, 281};
constexpr int OnTimeRow = 32, OnTimeColumn = 13;
constexpr int OffTimeRow = 34, OffTimeColumn = 13;
constexpr int TimeDecimals = 6;
