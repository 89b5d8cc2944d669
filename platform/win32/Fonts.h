#pragma once
// The process's font registry: font files registered for this process only, the list
// of installed families, and the family the canvas draws a font name with.
// Needs a running QGuiApplication (or QApplication).
#include <string>
#include <vector>

namespace Fonts {

// Family used for names that are neither installed nor aliased.
inline constexpr const char* FallbackFamily = "DejaVu Sans";

// Registers the font file for this process. True when it added at least one family.
// A file registered twice must be unregistered twice.
bool RegisterFontFile(const std::string& path);
// Takes back one registration of the file. True when there was one.
bool UnregisterFontFile(const std::string& path);

// The families are read from the font database once after each registration change;
// fonts that reach the database by other means are not seen.
// All families installed for the process (system and registered), sorted.
std::vector<std::string> InstalledFamilies();
// The installed family whose name matches without regard to case, or "".
std::string FindFamily(const std::string& name);
bool IsFamilyInstalled(const std::string& name);

// The family drawn for a font name: the installed family of that name (any case),
// else its metric twin from the alias table ("Arial" -> "Liberation Sans"),
// else FallbackFamily.
std::string ResolveFamily(const std::string& name);

// Changes whenever a registration adds or removes fonts (for caches of resolved fonts).
unsigned Generation();

}  // namespace Fonts
