#pragma once
// The fixed drawing of the main screen: header, chip label and block diagram.
void DrawMainScreen();
