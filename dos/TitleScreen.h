#pragma once
// The title screen: banner, introduction panel, maker's logo, the READY and ABOUT picture
// buttons and the about popup with the credits.
#include <cstdint>

#include "platform/layout/Forms.h"

extern uint16_t PanelPatternColors[2];   // driver colour indices of the panel's pattern fill
extern uint16_t ButtonPatternColors[2];  // driver colour indices of the buttons' pattern fill
extern RtObjectRef TitleChoice;          // the button chosen in form invisible

// The logo's working values: line counter, colour band and the two line ends.
struct LogoWorkValues {
    int16_t Line, Band, StartX, EndX;
};
extern LogoWorkValues LogoWork;

void ShowTitleScreen();
void RunTitleChoice();
void DrawTitleButtons();
void DrawMakerLogo();
