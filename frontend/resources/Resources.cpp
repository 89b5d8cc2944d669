/*
 * Finds embedded texts by name in a table of name, bytes and size, and splits them into lines. The
 * search is linear and stops at the entry whose Name is null, so the table must end with one.
 */
#include "frontend/resources/Resources.h"

#include <cstddef>
#include <cstring>

namespace EmbeddedResources {
struct Entry {
    const char* Name;
    const unsigned char* Data;
    std::size_t Size;
};
// A const object is local to its file by default; extern makes this name refer to the shared
// table.
extern const Entry entries[];
}  // namespace EmbeddedResources

namespace {

const EmbeddedResources::Entry* Find(std::string_view name)
{
    for (const auto* e = EmbeddedResources::entries; e->Name; ++e)
        if (name == e->Name)
            return e;
    return nullptr;
}

}  // namespace

bool HasResource(std::string_view name) { return Find(name) != nullptr; }

std::vector<std::string> ResourceLines(std::string_view name)
{
    std::vector<std::string> lines;
    const auto* e = Find(name);
    if (!e)
        return lines;
    std::string text(reinterpret_cast<const char*>(e->Data), e->Size);
    size_t start = 0;
    // "a\r\n\nb\n" gives "a", "" and "b": blank lines are kept, but the final line end adds no
    // empty line.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}
