#pragma once
// Helpers of the test main in QtTestMain.cpp (library test_support_qt).
#include <string>

namespace TestSupport {

// The generated font file of the family "Technical", registered before the tests run.
inline std::string AppFontPath() { return QUORVEL_APPFONT; }

// Folder for pictures written by tests for inspection (created on demand):
// $TEST_OUTPUT_DIR if set, else the system's temporary folder + "/quorvel-tests".
std::string OutputDir();

}  // namespace TestSupport
