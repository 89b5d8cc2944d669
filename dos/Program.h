#pragma once
// The program frame: start-up, the main window, the main loop and the exit.
#include <cstdint>

#include "platform/layout/Forms.h"

extern RtObjectRef MainChoice;    // the button chosen in form userinput
extern uint16_t ButtonColors[5];  // driver colour indices handed to BUTTON GLYPHS

// The program's entry; returns the exit code (0).
int ProgramMain();
void InitProgram();
void RunMainScreen();
