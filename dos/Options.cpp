#include "dos/Options.h"

// Stand-in: the options menu runs here.
void ShowUserOptions() {}
