#pragma once
// MulDiv of the system: Number x Numerator / Denominator over 64 bits, rounded to the
// nearest integer with halves away from zero; -1 when Denominator is 0.
#include <cstdint>
#include <cstdlib>

inline int MulDiv(int Number, int Numerator, int Denominator)
{
    if (Denominator == 0)
        return -1;
    const int64_t p = static_cast<int64_t>(Number) * Numerator;
    const int64_t d = std::llabs(static_cast<int64_t>(Denominator));
    const int64_t q = (std::llabs(p) + d / 2) / d;
    return static_cast<int>((p < 0) != (Denominator < 0) ? -q : q);
}
