#pragma once
// TEXT TO DECIMAL: number texts to numbers and back. Positions count from 1; a text is
// at most 80 characters. The conversion links of form userinput call entry 0.
#include <cstdint>
#include <string_view>

#include "platform/layout/Evaluate.h"

// Flag bits of entries 9, 0Ch and 0Fh.
constexpr int TtdRightAlign = 0x01;  // the number ends just before the position
constexpr int TtdGroup = 0x02;
constexpr int TtdMoney = 0x04;
constexpr int TtdExponent = 0x08;

void TextToDecimalEntry0(std::string_view Text, int Position, double& Result);
void TextToDecimalEntry3(std::string_view Text, int Position, int16_t& Result);
void TextToDecimalEntry6(std::string_view Text, int Position, int32_t& Result);
void TextToDecimalEntry9(const double& Source, RtText& Target, int Position, int Decimals,
                         int Flags);
void TextToDecimalEntry0Ch(const int16_t& Source, RtText& Target, int Position, int Decimals,
                           int Flags);
void TextToDecimalEntry0Fh(const int32_t& Source, RtText& Target, int Position, int Decimals,
                           int Flags);
