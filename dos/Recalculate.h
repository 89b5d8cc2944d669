#pragma once
// The recalculate cycle: checks, calculation, and passes of display and warnings until no
// warning asks for another; its result becomes the previous set.
void OnRecalculate();
