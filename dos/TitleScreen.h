#pragma once
// The title screen.
void ShowTitleScreen();
