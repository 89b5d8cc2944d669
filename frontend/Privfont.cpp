/*
 * Keeps one font copy for the process in a mkdtemp folder and remembers the folder, the copy and
 * the lock's descriptor in three file-level variables. MakePrivateFontCopy sets them once the copy
 * has succeeded, and RemovePrivateFontCopy empties them, so the two can be called repeatedly.
 * RemoveStalePrivateFontCopies searches the same base folder, but judges by name, owner, process
 * and lock instead of by these variables.
 */
#include "frontend/Privfont.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/win32/Windows.h"

namespace {

const std::string FolderPrefix = "quorvel-font-";
constexpr size_t UniqueLength = 6;  // the XXXXXX of mkdtemp

std::string gFolder;
std::string gCopy;
int gLock = -1;  // the folder, open and locked for the run

// The user's runtime folder if there is one, else the temporary folder.
std::string BaseFolder()
{
    // XDG_RUNTIME_DIR wins when both qualify; a value that is unset, relative or not writable is
    // passed over.
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* value = std::getenv(name);
        if (value && *value == '/' && ::access(value, W_OK | X_OK) == 0)
            return value;
    }
    return "/tmp";
}

// The process id in a folder name "quorvel-font-<pid>-XXXXXX", or 0 for any other name.
pid_t FolderPid(std::string_view name)
{
    if (name.substr(0, FolderPrefix.size()) != FolderPrefix)
        return 0;
    name.remove_prefix(FolderPrefix.size());
    const size_t dash = name.find('-');
    // At most nine digits keep the sum below within a 32-bit pid_t. For "quorvel-font-412-aB3xY9"
    // the rest is "412-aB3xY9": dash is 3 and the size 10 = 3 + 1 + 6.
    if (dash == 0 || dash == std::string_view::npos || dash > 9 ||
        name.size() != dash + 1 + UniqueLength)
        return 0;
    pid_t pid = 0;
    for (const char c : name.substr(0, dash)) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return 0;
        pid = pid * 10 + (c - '0');
    }
    for (const char c : name.substr(dash + 1))
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return 0;
    return pid;
}

// Signal 0 sends nothing and just probes. A process of another user fails with EPERM and still
// counts as running.
bool ProcessEnded(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::string MakePrivateFontCopy(const std::string& Source, const std::string& FileName)
{
    // The variables hold one copy, so an earlier one goes first.
    RemovePrivateFontCopy();
    std::string pattern =
        BaseFolder() + "/" + FolderPrefix + std::to_string(::getpid()) + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data()))  // mode 0700
        return {};
    const std::string folder = buffer.data();
    const int lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // The lock lasts as long as the descriptor stays open; the copy is made even when no lock can
    // be had.
    if (lock >= 0)
        ::flock(lock, LOCK_EX | LOCK_NB);
    const std::string copy = folder + "/" + FileName;
    if (!CopyFileA(Source.c_str(), copy.c_str(), TRUE)) {
        ::unlink(copy.c_str());
        ::rmdir(folder.c_str());
        if (lock >= 0)
            ::close(lock);
        return {};
    }
    gFolder = folder;
    gCopy = copy;
    gLock = lock;
    return gCopy;
}

void RemovePrivateFontCopy()
{
    // The file goes before the folder, because rmdir refuses a folder that is not empty. The lock
    // is released last, so a sweep by another run keeps off until then.
    if (!gCopy.empty())
        DeleteFileA(gCopy.c_str());
    if (!gFolder.empty())
        ::rmdir(gFolder.c_str());
    if (gLock >= 0)
        ::close(gLock);
    gCopy.clear();
    gFolder.clear();
    gLock = -1;
}

const std::string& PrivateFontCopy() { return gCopy; }

void RemoveStalePrivateFontCopies(const std::string& FileName)
{
    DIR* base = ::opendir(BaseFolder().c_str());
    if (!base)
        return;
    const int baseFd = ::dirfd(base);
    while (const dirent* entry = ::readdir(base)) {
        const pid_t pid = FolderPid(entry->d_name);
        if (pid <= 0 || pid == ::getpid() || !ProcessEnded(pid))
            continue;
        // Opened without following a link; checked and locked through that handle.
        const int folder =
            ::openat(baseFd, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0)
            continue;
        struct stat st;
        // EWOULDBLOCK means that someone holds the lock, so the folder stays. Other flock errors,
        // such as a file system without locks, do not prevent the removal.
        const bool ours = ::fstat(folder, &st) == 0 && S_ISDIR(st.st_mode) &&
                          st.st_uid == ::geteuid() &&
                          (::flock(folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK);
        if (ours) {
            ::unlinkat(folder, FileName.c_str(), 0);
            ::unlinkat(baseFd, entry->d_name, AT_REMOVEDIR);  // only when empty
        }
        ::close(folder);
    }
    ::closedir(base);
}
