#pragma once
// The private copy of the drawing font for one run: made in a folder created for this
// run only, opened exclusively, and removed with its folder at exit.
#include <string>

// Copies Source into a new private folder under FileName; returns the copy's full name,
// or "" when the copy failed (then nothing is left behind).
std::string MakePrivateFontCopy(const std::string& Source, const std::string& FileName);
// Deletes the copy and its folder, if this run made them.
void RemovePrivateFontCopy();
// The copy of this run, or "".
const std::string& PrivateFontCopy();
