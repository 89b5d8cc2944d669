#pragma once
// The program frame: start-up, the main window, the main loop and the exit.
#include <cstdint>

#include "platform/layout/Forms.h"
#include "platform/layout/Runtime.h"

extern RtObjectRef MainChoice;    // the button chosen in form userinput
extern uint16_t ButtonColors[5];  // driver colour indices handed to BUTTON GLYPHS

// The program's entry; returns the exit code (0).
int ProgramMain();
// The main window's cells: the frame's anchor and offsets, mapped by the run time.
RtCellWindow MapMainWindow();
void InitProgram();
void RunMainScreen();
