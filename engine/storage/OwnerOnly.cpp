#include "engine/storage/OwnerOnly.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace engine {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Narrows the entry at `path` to `keep` when it is of `type`, the process's and of one name.
std::error_code Narrow(const std::filesystem::path& path, mode_t type, mode_t keep) {
    const int entry = ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (entry < 0)
        return errno == ENOENT ? std::error_code{} : LastError();
    std::error_code result;
    struct stat info {};
    if (::fstat(entry, &info) != 0) {
        result = LastError();
    } else if ((info.st_mode & S_IFMT) == type && info.st_uid == ::geteuid() &&
               (type == S_IFDIR || info.st_nlink == 1) && (info.st_mode & 0777 & ~keep) != 0) {
        // The descriptor's own file, whatever its name leads to by now.
        const std::string self = "/proc/self/fd/" + std::to_string(entry);
        if (::fchmodat(AT_FDCWD, self.c_str(), info.st_mode & 0777 & keep, 0) != 0)
            result = LastError();
    }
    ::close(entry);
    return result;
}

}  // namespace

std::error_code OwnerOnly::NarrowFile(const std::filesystem::path& file, mode_t mode) {
    return Narrow(file, S_IFREG, mode);
}

std::error_code OwnerOnly::NarrowFolder(const std::filesystem::path& folder, mode_t mode) {
    return Narrow(folder, S_IFDIR, mode);
}

}  // namespace engine
