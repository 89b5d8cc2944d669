/*
 * Adds font files to Qt's font database for the process and turns requested names into installed
 * families. Each successful registration or removal raises a generation counter; the next lookup
 * sees the difference and rebuilds a lower-case index of the families, so lookups between changes
 * do not read the database. Name resolution, the installed check and the sorted list all go
 * through that index.
 */
#include "platform/win32/Fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>

namespace Fonts {
namespace {

// Metric-compatible free twins of the names the programs ask for.
struct Alias {
    const char* Name;
    const char* Family;
};
constexpr Alias kAliases[] = {
    {"arial", "Liberation Sans"},
};

std::string Lower(const std::string& s)
{
    std::string r = s;
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
    return r;
}

// Font file path to database id, one entry per registration, so a file added twice appears twice.
std::multimap<std::string, int>& Registered()
{
    static std::multimap<std::string, int> ids;
    return ids;
}

unsigned gGeneration = 0;

// The installed families by their names in lower case, as the font database lists them
// (the first of those that differ only in case), read once for each generation.
const std::multimap<std::string, std::string>& FamiliesByName()
{
    static std::multimap<std::string, std::string> families;
    // Differs from the starting gGeneration of 0, so the first call fills the index.
    static unsigned generation = ~0u;
    if (generation != gGeneration) {
        families.clear();
        for (const QString& f : QFontDatabase::families()) {
            std::string s = f.toStdString();
            families.emplace(Lower(s), std::move(s));
        }
        generation = gGeneration;
    }
    return families;
}

}  // namespace

bool RegisterFontFile(const std::string& path)
{
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(path));
    if (id < 0)
        return false;
    Registered().emplace(path, id);
    ++gGeneration;
    return true;
}

bool UnregisterFontFile(const std::string& path)
{
    auto& ids = Registered();
    auto range = ids.equal_range(path);
    if (range.first == range.second)
        return false;
    // Equal keys keep their insertion order, so this is the newest registration of the path.
    auto last = std::prev(range.second);
    QFontDatabase::removeApplicationFont(last->second);
    ids.erase(last);
    ++gGeneration;
    return true;
}

std::vector<std::string> InstalledFamilies()
{
    std::vector<std::string> out;
    for (const auto& [key, family] : FamiliesByName())
        out.push_back(family);
    // The index is ordered by lower-case key, while std::unique needs identical spellings side by
    // side.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::string FindFamily(const std::string& name)
{
    if (name.empty())
        return {};
    const auto& families = FamiliesByName();
    const std::string key = Lower(name);
    // lower_bound gives the first of several equal keys, where find may give any of them.
    const auto it = families.lower_bound(key);
    return it == families.end() || it->first != key ? std::string() : it->second;
}

bool IsFamilyInstalled(const std::string& name) { return !FindFamily(name).empty(); }

std::string ResolveFamily(const std::string& name)
{
    if (std::string f = FindFamily(name); !f.empty())
        return f;
    // If "Arial" is not installed, the key "arial" leads to "Liberation Sans" when that is;
    // otherwise FallbackFamily is returned without a check that it is installed.
    const std::string key = Lower(name);
    for (const Alias& a : kAliases)
        if (key == a.Name)
            if (std::string f = FindFamily(a.Family); !f.empty())
                return f;
    return FallbackFamily;
}

unsigned Generation() { return gGeneration; }

}  // namespace Fonts
