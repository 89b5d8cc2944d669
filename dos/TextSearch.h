#pragma once
// FIND TEXT and INSERT TEXT. Texts are at most 80 characters; positions count from 1.
#include <cstdint>
#include <string_view>

#include "platform/layout/Evaluate.h"

// Mode of FIND TEXT: 2 compares exactly; any other value ignores the case of letters.
constexpr int FindExact = 2;

// FIND TEXT: the leftmost match of Pattern in Text at or after Start. Status 1 found (Found is
// its position), 2 not found (Found 0), 3 bad start (Found unchanged).
void FindTextEntry0(std::string_view Text, int Start, std::string_view Pattern, int Mode,
                    uint8_t& Status, uint16_t& Found);

// INSERT TEXT: Count characters of Source from SourcePosition written over Target from
// TargetPosition. Status 1 done, 2 source ended or position 79 reached, 3 bad source position,
// 4 bad target position (3 and 4 change nothing).
void InsertTextEntry0(std::string_view Source, int SourcePosition, RtText& Target,
                      int TargetPosition, int Count, uint8_t& Status);
