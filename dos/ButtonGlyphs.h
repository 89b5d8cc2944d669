#pragma once
// BUTTON GLYPHS: the hook that draws the form buttons.
#include <cstdint>

// Installs the hook with a style and the five colour words (border, caption, face,
// shadow, highlight).
void ButtonGlyphsEntry0(int Style, const uint16_t& Word1, const uint16_t& Word2, const uint16_t& Word3,
                        const uint16_t& Word4, const uint16_t& Word5);
// Removes the hook.
void ButtonGlyphsEntry3();
