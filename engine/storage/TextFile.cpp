/*
 * Reads whole files up to a size bound and writes them through a temporary file beside the target,
 * which is flushed before it takes the target's name. WriteBytes and WriteNew share that path and
 * differ only in the last step, which replaces an existing file or refuses to. System failures are
 * reported through errno, so it must be read before another call can change it. The planted faults
 * and the flush switch are shared by the whole process.
 */
#include "engine/storage/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>
#include <stdio.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

TextFile::Fault& FaultSlot() {
    static TextFile::Fault fault;
    return fault;
}

std::atomic<bool>& FlushSlot() {
    // With flushing off, a replacement still happens in one step for other processes, but a power
    // loss may undo or damage it.
    static std::atomic<bool> flush{true};
    return flush;
}

// The planted errno of the operation, 0 for none; sets errno to it.
int PlantedFault(TextFile::Operation operation, const std::filesystem::path& file) {
    const int fault = FaultSlot() ? FaultSlot()(operation, file) : 0;
    if (fault != 0) {
        // Setting errno lets a planted fault take the same reporting path as a real system error.
        errno = fault;
    }
    return fault;
}

std::string ErrnoText(const std::string& what, const std::filesystem::path& file) {
    return what + " " + file.string() + ": " + std::strerror(errno);
}

// Closes the descriptor when the scope ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Returns the result of close, so that a writer can see an error that shows up only there. A
    // further call does nothing and gives 0.
    int Close() {
        int result = 0;
        if (fd_ >= 0) {
            result = ::close(fd_);
            // Forgotten even when close failed: Linux has released the number by then, and a
            // second close could hit a file another thread has just opened.
            fd_ = -1;
        }
        return result;
    }

private:
    int fd_;
};

// write may take fewer bytes than asked, so the loop goes on with the rest: 4 of 10 written moves
// data by 4 and leaves a size of 6. EINTR means nothing was written, and the same call is
// repeated.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Both the naming and the later search for leftovers use this prefix, so they stay in step. For
// "a.json" it is ".a.json.tmp-".
std::string TemporaryPrefixFor(const std::filesystem::path& file) {
    std::string prefix = ".";
    prefix += file.filename().string();
    prefix += ".tmp-";
    return prefix;
}

// ".<name>.tmp-<pid>-<counter>" in the target's folder.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& file) {
    // The process id keeps processes apart and the counter keeps writes within this one apart,
    // threads included.
    static std::atomic<unsigned> counter{0};
    const std::string name =
        TemporaryPrefixFor(file) + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    return file.parent_path() / name;
}

bool ProcessIsGone(std::string_view pidText) {
    pid_t pid = 0;
    for (char c : pidText) {
        if (c < '0' || c > '9') {
            return false;
        }
        pid = pid * 10 + (c - '0');
    }
    // Signal 0 sends nothing and only asks whether the process exists. EPERM means it exists under
    // another user, so only ESRCH counts as gone. Zero, which empty text gives, is excluded
    // because kill would take it as the caller's own process group.
    return pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// A new name survives a power loss only once its folder is flushed too. A failure here is not
// reported, as the change itself has already been made.
void SyncFolder(const std::filesystem::path& folder) {
    if (!FlushSlot()) {
        return;
    }
    FileDescriptor directory(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Valid()) {
        ::fsync(directory.Get());
    }
}

// False with errno EEXIST when `to` exists.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // These two mean that the flag or the call is not supported. Other errors, EEXIST among them,
    // are real answers and go back to the caller in errno.
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // The file system cannot rename without replacing: a hard link fails on an existing name too.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

FileWriteResult Failure(const std::string& what, const std::filesystem::path& file) {
    // Copied first, because building the message allocates memory and may change errno.
    const int number = errno;
    return {false, ErrnoText(what, file), number};
}

// Writes a temporary file in the target's folder, flushes it and hands it to `move`, which puts
// it in place (false with errno set when it cannot); flushes the folder afterwards.
template <typename Move>
FileWriteResult WriteThenMove(const std::filesystem::path& file, std::span<const uint8_t> bytes, mode_t mode,
                              Move move) {
    // The temporary file shares the target's folder because a rename cannot cross file systems.
    const std::filesystem::path temporary = TemporaryNameFor(file);
    if (PlantedFault(TextFile::Operation::Write, file) != 0) {
        return Failure("cannot create", temporary);
    }
    // O_EXCL refuses a name that already exists, even as a link. The umask may take further bits
    // from mode.
    FileDescriptor output(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!output.Valid()) {
        return Failure("cannot create", temporary);
    }
    FileWriteResult failure;
    // The order matters: content is flushed and closed before the move, so an error in either
    // still leaves the target as it was. Each message is built before the cleanup below can change
    // errno.
    if (!WriteAll(output.Get(), bytes.data(), bytes.size())) {
        failure = Failure("cannot write", temporary);
    } else if (FlushSlot() && ::fsync(output.Get()) != 0) {
        failure = Failure("cannot flush", temporary);
    } else if (output.Close() != 0) {
        failure = Failure("cannot close", temporary);
    } else if (!move(temporary, file)) {
        failure = Failure("cannot replace", file);
    } else {
        SyncFolder(file.parent_path());
        return {true, {}};
    }
    // Does nothing when the chain had already closed the file.
    output.Close();
    ::unlink(temporary.c_str());
    return failure;
}

}  // namespace

FileReadResult TextFile::Read(const std::filesystem::path& file) {
    auto failed = [&file](FileReadFailure failure, const std::string& why) {
        return FileReadResult{std::nullopt, failure, file.string() + " " + why};
    };
    auto failedWithErrno = [&](FileReadFailure failure, const char* what, int number) {
        return failed(failure, std::string(what) + ": " + std::strerror(number));
    };
    auto openFailure = [](int number) {
        // ENOTDIR counts as missing too, since no file can exist below something that is not a
        // folder. The other errors stay separate, because they may hide a document that does
        // exist.
        return number == ENOENT || number == ENOTDIR ? FileReadFailure::Missing : FileReadFailure::CannotOpen;
    };
    if (const int fault = PlantedFault(TextFile::Operation::Read, file); fault != 0) {
        return failedWithErrno(openFailure(fault), "cannot be opened", fault);
    }
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer, which the type check
    // below then refuses. O_NOCTTY keeps a terminal from becoming the controlling one.
    FileDescriptor input(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!input.Valid()) {
        const int number = errno;
        return failedWithErrno(openFailure(number), "cannot be opened", number);
    }
    struct stat info {};
    // Measured through the descriptor, so the type and size belong to the very file that is read,
    // even if its name is given to another meanwhile.
    if (::fstat(input.Get(), &info) != 0) {
        return failedWithErrno(FileReadFailure::ReadError, "cannot be read", errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return failed(FileReadFailure::NotRegular, "is not a regular file");
    }
    const std::string tooLarge = "is larger than " + std::to_string(MaxReadBytes) + " bytes";
    // Checked before reserve, so an oversized file does not cost the memory for its whole length.
    if (static_cast<uintmax_t>(info.st_size) > MaxReadBytes) {
        return failed(FileReadFailure::TooLarge, tooLarge);
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t buffer[64 * 1024];
    while (true) {
        const ssize_t count = ::read(input.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failedWithErrno(FileReadFailure::ReadError, "cannot be read", errno);
        }
        if (count == 0) {
            break;
        }
        // The file may have grown since it was measured.
        if (bytes.size() + static_cast<size_t>(count) > MaxReadBytes) {
            return failed(FileReadFailure::TooLarge, tooLarge);
        }
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
    return {std::move(bytes), FileReadFailure::None, {}};
}

// Drops the reason for a failure; a caller that must tell a missing file from an unreadable one
// needs Read.
std::optional<std::vector<uint8_t>> TextFile::ReadBytes(const std::filesystem::path& file) {
    return Read(file).bytes;
}

void TextFile::SetFault(Fault fault) {
    FaultSlot() = std::move(fault);
}

void TextFile::SetFlushToDisk(bool flush) {
    FlushSlot() = flush;
}

std::optional<std::string> TextFile::ReadText(const std::filesystem::path& file) {
    auto bytes = ReadBytes(file);
    if (!bytes) {
        return std::nullopt;
    }
    return TextOf(*bytes);
}

std::string TextFile::TextOf(std::span<const uint8_t> bytes) {
    std::string text(bytes.begin(), bytes.end());
    if (text.starts_with(Utf8Bom)) {
        text.erase(0, Utf8Bom.size());
    }
    return text;
}

FileWriteResult TextFile::WriteText(const std::filesystem::path& file, std::string_view utf8, mode_t mode) {
    return WriteBytes(file, {reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()}, mode);
}

FileWriteResult TextFile::WriteBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                                     mode_t mode) {
    return WriteThenMove(file, bytes, mode,
                         [](const std::filesystem::path& temporary, const std::filesystem::path& target) {
                             // rename replaces an existing target in one step, so a reader opens
                             // either the old file or the new one.
                             return ::rename(temporary.c_str(), target.c_str()) == 0;
                         });
}

FileWriteResult TextFile::MoveNew(const std::filesystem::path& from, const std::filesystem::path& to) {
    // A planted fault ends the test before the rename, so the source stays where it is.
    if (PlantedFault(Operation::Move, from) != 0 || !RenameWithoutReplacing(from, to)) {
        return Failure("cannot move " + from.string() + " to", to);
    }
    SyncFolder(to.parent_path());
    return {true, {}};
}

FileWriteResult TextFile::WriteNew(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                                   mode_t mode) {
    // A taken name fails with EEXIST in errorNumber, by which a caller can tell it from other
    // failures and choose another name.
    return WriteThenMove(file, bytes, mode, RenameWithoutReplacing);
}

int TextFile::RemoveStaleTemporaries(const std::filesystem::path& file) {
    const std::string prefix = TemporaryPrefixFor(file);
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code error;
    // Paths are gathered first and removed after the walk, so the folder is not changed by this
    // function while it is being listed.
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) {
            continue;
        }
        // For "a.json", the entry ".a.json.tmp-4242-7" leaves "4242-7", and the part before the
        // dash is the process id. A name without that dash is left alone.
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const size_t dash = rest.find('-');
        if (dash != std::string_view::npos && ProcessIsGone(rest.substr(0, dash))) {
            stale.push_back(it->path());
        }
    }
    int removed = 0;
    for (const auto& path : stale) {
        removed += ::unlink(path.c_str()) == 0 ? 1 : 0;
    }
    return removed;
}

bool TextFile::Exists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

FileWriteResult TextFile::CreateEmpty(const std::filesystem::path& file, mode_t mode) {
    // Without O_TRUNC an existing file keeps its content, and mode applies only to a file created
    // here.
    FileDescriptor output(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, mode));
    if (!output.Valid()) {
        return Failure("cannot create", file);
    }
    return {true, {}};
}

FileWriteResult TextFile::Delete(const std::filesystem::path& file) {
    // A file that is already gone counts as deleted.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        return Failure("cannot delete", file);
    }
    SyncFolder(file.parent_path());
    return {true, {}};
}

}  // namespace engine
