#pragma once
// The fixed drawing of the main screen: header, chip label and block diagram.
void DrawMainScreen();
// The header "ASTABLE MULTIVIBRATOR" with its shadow and the chip label.
void DrawMainHeader();
