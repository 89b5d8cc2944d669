#include "dos/ScopeColors.h"

int CurrentColorChoice = 0;

void SelectColors() {}
void DrawColorSwatches() {}
void FillScopeBackground() {}
void SetGraticuleColor() {}
