#pragma once
// The private copy of the drawing font for one run: made in a folder created for this
// run only, opened exclusively, and removed with its folder at exit.
#include <string>

// Copies Source into a new private folder under FileName; returns the copy's full name,
// or "" when the copy failed (then nothing is left behind). The folder's name carries
// the process id, and the folder stays locked while the run lasts.
std::string MakePrivateFontCopy(const std::string& Source, const std::string& FileName);
// Deletes the copy and its folder, if this run made them.
void RemovePrivateFontCopy();
// The copy of this run, or "".
const std::string& PrivateFontCopy();

// Removes what earlier runs left behind when they ended without their clean-up: only
// folders named as MakePrivateFontCopy names them, owned by this user, not links, whose
// process has ended and whose lock nobody holds. Of each, only the copy FileName is
// deleted, and the folder when that leaves it empty.
void RemoveStalePrivateFontCopies(const std::string& FileName);
