#include "dos/TitleScreen.h"

// Stand-in: the title screen is drawn and its choice run here.
void ShowTitleScreen() {}
