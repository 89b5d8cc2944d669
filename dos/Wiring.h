#pragma once
// The astable circuit around the chip and the labels of the main screen.
void DrawExternalWiring();
void DrawSchematicLabels();
