#pragma once
// The main screen's header and chip label (screen pixels and cells).
#include "dos/data/Frame.h"

constexpr const char* HeaderText = "ASTABLE MULTIVIBRATOR";
constexpr FrameLetter HeaderShadow{112, 7, HeaderText};
constexpr FontLine HeaderFace{110, 6, 611, 17, HeaderText};
constexpr FrameText ChipLabel{9, 54, 9, 73, "555 TIMER"};
