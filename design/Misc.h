#pragma once
// Number texts and the root search of the 50 % astable.
#include <cstdint>
#include <string>

// Fixed-point text of Value: Decimals digits after the point, rounded half up on the
// value's 18-significant-digit decimal expansion, padded on the left to Width.
std::string FloatToFixed(double Value, int32_t Width, int32_t Decimals);
std::string StripLeadingSpaces(const std::string& S);
std::string StripTrailingZeros(const std::string& S);
// Keeps N digits of a number text whose point lies within its first N + 1 characters.
std::string RoundDigits(const std::string& S, int32_t N);
std::string FormatFarads(double Value);  // "pF", "nF", "uF" or none
std::string FormatOhms(double Value);    // "K", "M", "G", none; "  N/A" for 0
// A decimal number filling the whole text, else 0. Never infinite or NaN.
double TextToReal(const std::string& S);
double Power10(double X);

// Low time with R2 = x minus TimeHigh, in seconds.
double LowTimeError(double x);
// Bracketing search for the R2 whose low time equals TimeHigh; Root is written only
// when Found is true.
void FindRoot(double Lo, double Hi, bool& Found, double& Root);
