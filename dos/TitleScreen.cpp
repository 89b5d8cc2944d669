#include "dos/TitleScreen.h"

uint16_t PanelPatternColors[2] = {0, 0};
uint16_t ButtonPatternColors[2] = {0, 0};
RtObjectRef TitleChoice;
LogoWorkValues LogoWork{0, 0, 0, 0};

void ShowTitleScreen() {}
void RunTitleChoice() {}
void DrawTitleButtons() {}
void DrawMakerLogo() {}
