#include "frontend/Privfont.h"

#include <unistd.h>
#include <cstdlib>
#include <vector>

#include "platform/win32/Windows.h"

namespace {

std::string gFolder;
std::string gCopy;

// The user's runtime folder if there is one, else the temporary folder.
std::string BaseFolder()
{
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* value = std::getenv(name);
        if (value && *value == '/' && ::access(value, W_OK | X_OK) == 0)
            return value;
    }
    return "/tmp";
}

}  // namespace

std::string MakePrivateFontCopy(const std::string& Source, const std::string& FileName)
{
    RemovePrivateFontCopy();
    std::string pattern = BaseFolder() + "/quorvel-font-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data()))  // mode 0700
        return {};
    const std::string folder = buffer.data();
    const std::string copy = folder + "/" + FileName;
    if (!CopyFileA(Source.c_str(), copy.c_str(), TRUE)) {
        ::unlink(copy.c_str());
        ::rmdir(folder.c_str());
        return {};
    }
    gFolder = folder;
    gCopy = copy;
    return gCopy;
}

void RemovePrivateFontCopy()
{
    if (!gCopy.empty())
        DeleteFileA(gCopy.c_str());
    if (!gFolder.empty())
        ::rmdir(gFolder.c_str());
    gCopy.clear();
    gFolder.clear();
}

const std::string& PrivateFontCopy() { return gCopy; }
