#pragma once

#include <sys/types.h>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Why a whole-file read gave nothing.
enum class FileReadFailure {
    None,
    Missing,     // nothing at the path, or a folder on the way is no folder
    CannotOpen,  // no permission, an I/O error and so on
    NotRegular,  // a folder, a pipe, a device
    TooLarge,    // over TextFile::MaxReadBytes
    ReadError,   // the read itself failed
};

struct FileReadResult {
    // The contents; nothing unless failure is None.
    std::optional<std::vector<uint8_t>> bytes;
    FileReadFailure failure = FileReadFailure::None;
    // What went wrong, with the path; empty on success.
    std::string error;

    explicit operator bool() const { return bytes.has_value(); }
};

struct FileWriteResult {
    bool ok = false;
    std::string error;
    // The errno of the failure; 0 on success.
    int errorNumber = 0;

    explicit operator bool() const { return ok; }
};

// Whole-file reads and atomic whole-file writes. Text is UTF-8 without a byte-order mark.
class TextFile {
public:
    static constexpr mode_t DefaultMode = 0644;
    // Whole-file reads refuse larger files: nothing the game reads comes near it.
    static constexpr size_t MaxReadBytes = size_t{256} * 1024 * 1024;

    // The whole file, or why not. The file is opened without blocking and must be a regular file,
    // so a pipe or a device in its place is never waited on.
    static FileReadResult Read(const std::filesystem::path& file);
    // Nothing when the file is missing, unreadable, not a regular file or larger than MaxReadBytes.
    // A leading UTF-8 BOM is skipped.
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
    static std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file);
    // Bytes read as text: a leading UTF-8 BOM is skipped.
    static std::string TextOf(std::span<const uint8_t> bytes);
    // Makes operations fail as the system would (tests): the hook gives the errno for an operation
    // on a path (Read: the file read; Write: the file written; Move: the file moved by MoveNew),
    // 0 to let it run; null removes the hook.
    enum class Operation { Read, Write, Move };
    using Fault = std::function<int(Operation, const std::filesystem::path&)>;
    static void SetFault(Fault fault);
    // Whether writes wait for the disk (on; fuzz targets turn it off, since thousands of inputs a
    // second cannot each wait for a disk). Off, a write still replaces its file by a rename.
    static void SetFlushToDisk(bool flush);

    // Writes a temporary file in the same folder, flushes it to disk, renames it over the target
    // and flushes the folder: a crash leaves either the old or the new contents, never a mix.
    static FileWriteResult WriteText(const std::filesystem::path& file, std::string_view utf8,
                                     mode_t mode = DefaultMode);
    static FileWriteResult WriteBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                                      mode_t mode = DefaultMode);
    // Like WriteBytes, but never replaces a file: fails with errorNumber EEXIST when `file` exists.
    static FileWriteResult WriteNew(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                                    mode_t mode = DefaultMode);

    // Renames `from` to `to` unless `to` exists (errorNumber EEXIST then); flushes the folder.
    static FileWriteResult MoveNew(const std::filesystem::path& from, const std::filesystem::path& to);

    // Removes temporary files that writers of `file` left behind when they died mid-write
    // (those of processes that no longer run). Returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& file);

    static bool Exists(const std::filesystem::path& file);
    // Creates an empty file unless one exists; ok when the file exists afterwards.
    static FileWriteResult CreateEmpty(const std::filesystem::path& file, mode_t mode = DefaultMode);
    // Ok when the file is gone afterwards (also when it never existed).
    static FileWriteResult Delete(const std::filesystem::path& file);
};

}  // namespace engine
