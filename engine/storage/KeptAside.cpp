/*
 * Keeps dated copies of a document beside it, either written from given bytes or made by moving
 * the document itself. Both ways run through PlaceCopy, which picks a free name, places the copy
 * and then prunes old ones. The names carry all the bookkeeping: document, kind, UTC second and a
 * number within that second. Copies and Newest parse them back, so NameFor and OrderOf must change
 * together.
 */
#include "engine/storage/KeptAside.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <span>
#include <system_error>
#include <utility>

#include "engine/storage/OwnerOnly.h"
#include "engine/storage/TextFile.h"

namespace engine {
namespace {

// "YYYYMMDDTHHMMSSZ"
constexpr size_t StampLength = 16;
constexpr long MaxNamesPerSecond = 10000;

// An empty clock means the system clock, so setting an empty one restores real time.
KeptAside::Clock& ClockSlot() {
    static KeptAside::Clock clock;
    return clock;
}

std::chrono::system_clock::time_point Now() {
    const KeptAside::Clock& clock = ClockSlot();
    return clock ? clock() : std::chrono::system_clock::now();
}

// UTC with fixed-width fields makes text order equal time order, which CopyOrder depends on;
// 07:08:09 ends the stamp as "T070809Z".
std::string Stamp(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[StampLength + 1] = {};
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// For "save.json" and the kind "bad" this gives "save.json.bad-".
std::string PrefixFor(const std::filesystem::path& document, std::string_view kind) {
    std::string prefix = document.filename().string();
    prefix += '.';
    prefix.append(kind);
    prefix += '-';
    return prefix;
}

std::filesystem::path FolderOf(const std::filesystem::path& document) {
    // A bare file name has an empty parent, which cannot be iterated as a folder; "." stands for
    // the current one.
    return document.parent_path().empty() ? std::filesystem::path(".") : document.parent_path();
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsStamp(std::string_view text) {
    // The size test comes first and guards the fixed indexes after it.
    return text.size() == StampLength && AllDigits(text.substr(0, 8)) && text[8] == 'T' &&
           AllDigits(text.substr(9, 6)) && text[15] == 'Z';
}

// Where a copy's name sorts among the copies of its document: by time, then by its number.
struct CopyOrder {
    std::string stamp;
    // 1 stands for a name without a number, the first of its second.
    long number = 1;

    // Compares members in declaration order, so the stamp must stay above the number.
    auto operator<=>(const CopyOrder&) const = default;
};

// Nothing for a name that is not a copy's.
std::optional<CopyOrder> OrderOf(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::string_view rest = name.substr(prefix.size());
    if (rest.size() < StampLength || !IsStamp(rest.substr(0, StampLength))) {
        return std::nullopt;
    }
    CopyOrder order{std::string(rest.substr(0, StampLength))};
    const std::string_view tail = rest.substr(StampLength);
    if (tail.empty()) {
        return order;
    }
    const std::string_view digits = tail.substr(1);
    // AllDigits also refuses an empty text, so digits[0] can be read after it. A leading zero is
    // refused because NameFor writes none, and six digits at most keep std::stol in range.
    if (tail[0] != '-' || !AllDigits(digits) || digits[0] == '0' || digits.size() > 6) {
        return std::nullopt;
    }
    order.number = std::stol(std::string(digits));
    return order;
}

std::string NameFor(std::string_view prefix, const std::string& stamp, long number) {
    std::string name(prefix);
    name += stamp;
    if (number > 1) {
        name += '-';
        name += std::to_string(number);
    }
    return name;
}

// Places a copy under the first free name of this second, by `place` (a FileWriteResult for the
// path given), then removes the oldest copies beyond the limit, never the new one.
template <typename Place>
KeptAsideResult PlaceCopy(const std::filesystem::path& document, std::string_view kind, Place place) {
    const std::string prefix = PrefixFor(document, kind);
    const std::filesystem::path folder = FolderOf(document);
    const std::string stamp = Stamp(Now());
    // Numbers only grow within a second, so a name freed by pruning is not taken again.
    long first = 1;
    std::error_code error;
    // Looks at entries of every type, since a moved folder occupies a name too. With the plain
    // stamp and "-3" present, the search starts at 4.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const auto order = OrderOf(it->path().filename().string(), prefix);
        if (order && order->stamp == stamp) {
            first = std::max(first, order->number + 1);
        }
    }
    KeptAsideResult result;
    for (long number = first; number < first + MaxNamesPerSecond && !result.ok; ++number) {
        const std::filesystem::path copy = folder / NameFor(prefix, stamp, number);
        const FileWriteResult placed = place(copy);
        if (placed) {
            result = {true, copy, {}};
        } else if (placed.errorNumber != EEXIST) {
            // EEXIST means the name was taken after the scan, so the next number is tried; other
            // errors would not go away with a new name and end the attempt. This needs a `place`
            // that refuses to replace an existing file.
            return {false, copy, placed.error};
        }
    }
    if (!result.ok) {
        return {false, {}, "no free name for a copy of " + document.string()};
    }
    const std::vector<std::filesystem::path> copies = KeptAside::Copies(document, kind);
    // Copies lists regular files only, so folders moved aside are neither counted nor removed
    // here.
    size_t excess = copies.size() > KeptAside::Limit ? copies.size() - KeptAside::Limit : 0;
    for (const auto& old : copies) {
        if (excess == 0) {
            break;
        }
        // The new copy need not be last in the list: if the clock was set back, its stamp sorts
        // before older ones and it would be pruned at once.
        if (old == result.path) {
            continue;
        }
        // A failed removal is ignored and still counted; the new copy is in place, and a later
        // call finds the leftover again.
        std::filesystem::remove(old, error);
        --excess;
    }
    return result;
}

}  // namespace

KeptAsideResult KeptAside::Keep(const std::filesystem::path& document, std::string_view bytes,
                                std::string_view kind) {
    const std::span<const uint8_t> content(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return PlaceCopy(document, kind, [&](const std::filesystem::path& copy) {
        return TextFile::WriteNew(copy, content, Mode);
    });
}

KeptAsideResult KeptAside::MoveAside(const std::filesystem::path& document, std::string_view kind) {
    // The name itself moves (a link stays a link to what it led to); only a file or folder of the
    // game's own is narrowed, once it is moved.
    KeptAsideResult moved = PlaceCopy(
        document, kind, [&](const std::filesystem::path& copy) { return TextFile::MoveNew(document, copy); });
    if (moved) {
        // What was moved may be a file or a folder, so both are called. Their outcome does not
        // change the result, as the move is already done.
        OwnerOnly::NarrowFile(moved.path, Mode);
        OwnerOnly::NarrowFolder(moved.path, FolderMode);
    }
    return moved;
}

std::vector<std::filesystem::path> KeptAside::Copies(const std::filesystem::path& document,
                                                     std::string_view kind) {
    const std::string prefix = PrefixFor(document, kind);
    std::vector<std::pair<CopyOrder, std::filesystem::path>> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(FolderOf(document), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Kept apart from `error`, which ends the loop: an entry whose type cannot be read is
        // skipped and the others are still listed.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) {
            continue;
        }
        if (auto order = OrderOf(name, prefix)) {
            found.emplace_back(std::move(*order), it->path());
        }
    }
    // Oldest first, with numbers compared as numbers: "-2" comes before "-10", which sorting the
    // names would reverse.
    std::sort(found.begin(), found.end());
    std::vector<std::filesystem::path> copies;
    copies.reserve(found.size());
    for (auto& [order, path] : found) {
        copies.push_back(std::move(path));
    }
    return copies;
}

std::optional<std::string> KeptAside::Newest(const std::filesystem::path& document, std::string_view kind) {
    const std::vector<std::filesystem::path> copies = Copies(document, kind);
    if (copies.empty()) {
        return std::nullopt;
    }
    // Only the last copy is tried. If it cannot be read the result is nothing, the same as having
    // no copies, while an empty copy gives an empty string.
    auto bytes = TextFile::ReadBytes(copies.back());
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

void KeptAside::SetClock(Clock clock) {
    ClockSlot() = std::move(clock);
}

}  // namespace engine
