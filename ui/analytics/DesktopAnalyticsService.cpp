/*
 * Appends each custom event as a line of JSON to a size-limited local file, opening and closing
 * that file for every event. CheckForRequiredConsents must succeed before CustomData does
 * anything, because it is the step that sets consentGranted_. CustomData then builds the text with
 * EventLine and passes it to Append. A failure comes back as false with the reason in errno, which
 * CustomData turns into a single warning.
 */
#include "ui/analytics/DesktopAnalyticsService.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "core/settings/PreferenceSystem.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/OwnerOnly.h"
#include "engine/text/DateTime.h"
#include "engine/text/FloatText.h"
#include "engine/text/JsonCodec.h"

engine::Task<void> DesktopAnalyticsService::InitializeAsync() {
    co_return;
}

engine::Task<std::vector<std::string>> DesktopAnalyticsService::CheckForRequiredConsents() {
    if (!PreferenceSystem::GetBool_DefaultTrue(ConsentKey)) {
        // Cleared before the throw, so a service that passed an earlier check stops recording as
        // well.
        consentGranted_ = false;
        throw std::runtime_error(
            "Analytics consent declined (preference AnalyticsConsent is 0); nothing is recorded");
    }
    consentGranted_ = true;
    co_return std::vector<std::string>{};
}

std::filesystem::path DesktopAnalyticsService::FilePath() {
    return engine::DataFolder::Path() / FileName;
}

std::string DesktopAnalyticsService::EventLine(const std::string& eventName,
                                               const AnalyticsParameters& parameters) {
    engine::OrderedJson params = engine::OrderedJson::object();
    for (const auto& [key, value] : parameters) {
        // The last branch assumes a string: a new alternative in AnalyticsValue needs its own
        // branch, or std::get throws std::bad_variant_access.
        if (const int* number = std::get_if<int>(&value))
            params[key] = *number;
        else if (const float* real = std::get_if<float>(&value))
            params[key] = engine::FloatText::ToJsonNumber(*real);
        else
            params[key] = std::get<std::string>(value);
    }
    engine::OrderedJson line = engine::OrderedJson::object();
    line["event"] = eventName;
    line["params"] = std::move(params);
    line["time"] = engine::DateTime::UtcNow().ToIsoString();
    // Indent -1 keeps the object on one line, and line breaks inside strings are escaped, so one
    // event stays one line. The replace handler substitutes invalid UTF-8 instead of throwing.
    return line.dump(-1, ' ', false, engine::OrderedJson::error_handler_t::replace);
}

void DesktopAnalyticsService::CustomData(const std::string& eventName,
                                         const AnalyticsParameters& parameters) {
    if (!consentGranted_)
        return;
    const std::filesystem::path file = FilePath();
    const std::string line = EventLine(eventName, parameters) + '\n';
    // Append comes first in the condition, so later events are still tried after the warning was
    // given.
    if (!Append(file, line) && !warned_) {
        warned_ = true;
        engine::Log::Warning("Analytics: events are not recorded in " + file.string() + ": " +
                             std::strerror(errno));
    }
}

bool DesktopAnalyticsService::Append(const std::filesystem::path& file, const std::string& line) {
    struct stat info {};
    // The full file makes way for the new events; the one before it is dropped.
    if (::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<uintmax_t>(info.st_size) + line.size() > MaxFileBytes) {
        // With the limit at 4194304 bytes, a file of 4194000 still takes a 300-byte line (4194300)
        // but is moved aside for a 400-byte one (4194400).
        std::filesystem::path older = file;
        older += OlderSuffix;
        if (::rename(file.c_str(), older.c_str()) != 0)
            return false;
    }
    // Never waits on a pipe or device put in the file's place, never writes into one, and never
    // writes through a link.
    const int descriptor =
        ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW,
               FileMode);
    if (descriptor < 0)
        return false;
    // Checks the object that was really opened, since the path may have changed after the stat
    // above.
    bool written = ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
    if (!written)
        errno = EINVAL;
    // open applies FileMode only to a file it creates. An existing 0644 file leaves 0044 here and
    // is narrowed.
    if (written && (info.st_mode & 0777 & ~FileMode) != 0)
        engine::OwnerOnly::NarrowFile(file, FileMode);
    const char* data = line.data();
    size_t left = line.size();
    // write may accept only part of the line, so the loop goes on from the first unwritten byte.
    while (written && left > 0) {
        const ssize_t count = ::write(descriptor, data, left);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            written = false;
            break;
        }
        data += count;
        left -= static_cast<size_t>(count);
    }
    // close may change errno, which the caller still needs for its message.
    const int saved = errno;
    ::close(descriptor);
    errno = saved;
    return written;
}
