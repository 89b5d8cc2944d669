#pragma once
// BUTTON GLYPHS: a hook in the driver's interrupt that serves the button bar (service C2h)
// itself, drawing bevelled bars from its own glyph cells straight into video memory, and passes
// every other service on.
#include <cstdint>

#include "platform/layout/Dispatcher.h"

// Installs the hook (once; a second call renews the colours and glyphs) with a style (1 the
// bordered glyphs, any other the borderless ones) and the five colour words, driver colour
// indices: border, caption, face and caption background, shadow, highlight.
void ButtonGlyphsEntry0(int Style, const uint16_t& Word1, const uint16_t& Word2,
                        const uint16_t& Word3, const uint16_t& Word4, const uint16_t& Word5);
// Puts the saved handler back if the hook is still the one in the vector.
void ButtonGlyphsEntry3();

// The hook's handler, as the interrupt vector holds it.
void ButtonGlyphsHandler(TDriverCall& Call);
