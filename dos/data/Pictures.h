#pragma once
// The pictures of the store, and how a picture drawn as text becomes a picture record.
#include <cstdint>

#include "platform/layout/Driver.h"

// The title screen's.
extern const TPictureRecord ButtonPicture;  // 72 x 60, 4 planes
extern const TPictureRecord CreditPlate;    // 183 x 30, 1 plane
extern const TPictureRecord CreditSeal;     // 24 x 13, 1 plane
// The block diagram's: the small resistor 9 x 25, one plane; four planes each, the resistor
// 9 x 31, the capacitor 20 x 19, the value .001µF 32 x 10.
extern const TPictureRecord SmallResistorPicture;
extern const TPictureRecord ResistorPicture;
extern const TPictureRecord CapacitorPicture;
extern const TPictureRecord CapacitorValuePicture;

// A picture drawn as text: Height rows of one character a pixel, all as wide as the first.
// IndexOf gives the colour index each character stands for; bit k of the index goes to plane k
// (a one-plane picture shows its set bits as index 15, its clear ones as index 0). The packed
// bits live as long as the program.
using TArtIndex = uint8_t (*)(char Pixel, uint8_t Ink);
TPictureRecord PictureFromArt(const char* const* Rows, int Height, int Planes, TArtIndex IndexOf,
                              uint8_t Ink = 0);
