#pragma once
// Number texts of the run time: decimal text to real, real to long, number to text.
#include <cstdint>
#include <string>

enum class RtNumberType { Real, Integer, Long };

// Option bits of RtFormatNumber (a caller's flag bits shifted up by one).
constexpr unsigned RtNumGroup = 0x04;     // "," between every three integer digits
constexpr unsigned RtNumMoney = 0x08;     // "$" form with two decimals
constexpr unsigned RtNumExponent = 0x10;  // exponent form; decimals not applied

// The value of a collected decimal text: digits, one ".", then an optional exponent of
// up to three digits after "e" or "E"; a second "." ends the number. No digit gives 0.
double RtDecimalToReal(const char* Text);
// The largest 32-bit integer not above Value; 2147483647 at or above 2^31.
int32_t RtRealToLong(double Value);
// The number text: a real with 14 significant digits (half up on the fifteenth), its
// fraction cut or padded to Decimals (at most 15); an integer or long zero-padded to
// at least Decimals digits (0 counts as 1, at most 15).
std::string RtFormatNumber(double Value, RtNumberType Type, int Decimals, unsigned Options = 0);
