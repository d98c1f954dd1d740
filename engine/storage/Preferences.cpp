/*
 * Keeps typed values in memory and mirrors them to one JSON file, in which each entry is an object
 * with a single type tag, such as {"volume":{"float":0.5}}. Construction runs Load, which fills
 * the map through ReadDocument; the getters then answer from memory alone. A setter that changes
 * something goes through Set, and Write rewrites the whole document. A file that did not read is
 * moved or copied aside before new content replaces it, and asideBeforeWrite_ carries that duty
 * over to later writes when the first attempt fails.
 */
#include "engine/storage/Preferences.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/OwnerOnly.h"
#include "engine/storage/StoreHealth.h"
#include "engine/storage/TextFile.h"
#include "engine/text/FloatText.h"
#include "engine/text/JsonObjectMembers.h"
#include "engine/text/JsonText.h"

namespace engine {
namespace {

// The tags are part of the file format: after renaming one, the entries in existing files that
// carry the old tag are dropped on load.
constexpr const char* IntTag = "int";
constexpr const char* FloatTag = "float";
constexpr const char* StringTag = "string";

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// Log lines name entries and tags, never values (a value may be a secret); long names are cut.
std::string Quoted(std::string_view name) {
    constexpr size_t Longest = 64;
    return "\"" + std::string(name.substr(0, Longest)) + (name.size() > Longest ? "…\"" : "\"");
}

// The parser's own messages quote the text read, which may be a secret; only the bounds are named.
std::string SafeReason(const std::string& why) {
    // These prefixes must match the wording of the parser's messages. A message worded otherwise
    // falls to the general text below, which loses the detail but quotes no content.
    if (why.starts_with("the text is longer") || why.starts_with("arrays and objects")) {
        return why;
    }
    return "no JSON value: invalid UTF-8 or broken syntax";
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

Preferences& Preferences::Device() {
    static std::unique_ptr<Preferences> device;
    // The path is worked out on each call, which is how a changed data folder is noticed. The
    // earlier store is then destroyed, so a reference from a previous call must not be held across
    // such a change.
    const std::filesystem::path file = DataFolder::Path() / FileName;
    if (!device || device->FilePath() != file) {
        device = std::make_unique<Preferences>(file);
    }
    return *device;
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no infinity or NaN, so such a value is refused here and the key keeps what it had.
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: " + std::string(key) + " not set, the value is not a finite number");
        return;
    }
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = values_.Find(std::string(key));
    // The type is checked first because std::get throws on another alternative. Nothing is
    // converted: a key stored as the float 3.0 gives defaultValue here.
    return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = values_.Find(std::string(key));
    return value && std::holds_alternative<float>(*value) ? std::get<float>(*value) : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = values_.Find(std::string(key));
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                : std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.Contains(std::string(key));
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.Remove(std::string(key))) {
        Write();
    }
}

void Preferences::DeleteAll() {
    // The file is rewritten even when the store was already empty, unlike DeleteKey, which writes
    // only after a removal.
    values_.Clear();
    Write();
}

void Preferences::Set(std::string_view key, Value value) {
    const std::string name(key);
    const Value* current = values_.Find(name);
    // Variant equality compares the type as well, so the int 1 set over the float 1.0 is a change
    // and is written. An equal value returns before Write, so setting it again does not retry a
    // failed write.
    if (current != nullptr && *current == value) {
        return;
    }
    values_.Set(name, std::move(value));
    Write();
}

void Preferences::Load() {
    TextFile::RemoveStaleTemporaries(file_);
    const FileReadResult read = TextFile::Read(file_);
    // A missing file is a normal first start: there is nothing to log or move aside, and the first
    // write creates it.
    if (read.failure == FileReadFailure::Missing) {
        return;
    }
    if (!read) {
        // A file that cannot be opened can often still be renamed, since a rename needs rights on
        // the folder and not on the file.
        MoveAside("cannot be read (" + read.error + ")");
        return;
    }
    // The result is not used: a mode that cannot be narrowed does not keep the values from being
    // read.
    OwnerOnly::NarrowFile(file_, FileMode);
    const std::string raw(read.bytes->begin(), read.bytes->end());
    std::string_view text = raw;
    // Only the view loses the byte order mark; raw keeps it, so a copy set aside holds the bytes
    // exactly as read.
    if (text.starts_with(Utf8Bom)) {
        text.remove_prefix(Utf8Bom.size());
    }
    // Blank text or a bare null counts as an empty store, not as damage, and the file stays as it
    // is until the next write.
    if (JsonText::IsBlankOrNull(text)) {
        return;
    }
    std::vector<std::string> problems;
    if (!ReadDocument(text, problems)) {
        values_.Clear();
        MoveAside("is not a preferences document");
        return;
    }
    if (!problems.empty()) {
        KeepAsideWithout(raw, problems);
    }
}

// Fills values_ member by member and still returns true when entries were refused, even all of
// them; false comes only from a text that cannot be split into members.
bool Preferences::ReadDocument(std::string_view text, std::vector<std::string>& problems) {
    // Each entry is read alone: text that is no JSON (invalid UTF-8, too deep, too long) costs only
    // its own entry.
    const auto members = JsonObjectMembers::Split(text);
    if (!members) {
        return false;
    }
    for (const JsonObjectMembers::Member& member : *members) {
        const auto key = JsonText::Parse(member.key);
        if (!key || !key->is_string()) {
            problems.push_back("a name that is no JSON string (invalid UTF-8 or escapes)");
            continue;
        }
        const std::string name = key->get<std::string>();
        std::string why;
        const auto parsed = JsonText::Parse(member.value, &why);
        if (!parsed) {
            problems.push_back(Quoted(name) + ": the entry does not read (" + SafeReason(why) + ")");
            continue;
        }
        const OrderedJson& entry = *parsed;
        // Exactly one member is required because the tag decides how the value is read:
        // {"int":1,"float":2.0} would leave that open and is refused.
        if (!entry.is_object() || entry.size() != 1) {
            problems.push_back(
                Quoted(name) + ": expected an object of one tagged value, found " +
                (entry.is_object() ? std::to_string(entry.size()) + " members" : entry.type_name()));
            continue;
        }
        const std::string& tag = entry.begin().key();
        const OrderedJson& value = entry.begin().value();
        // An int must be written as an integer, so {"int":3.0} is refused by the last branch. The
        // float branch is wider and takes {"float":3} too.
        if (tag == IntTag && value.is_number_integer()) {
            // Unsigned values are compared on their own: 18446744073709551615 read as int64_t
            // would become -1 and pass the range check.
            const bool fits = value.is_number_unsigned()
                                  ? value.get<uint64_t>() <= INT32_MAX
                                  : value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
            if (!fits) {
                problems.push_back(Quoted(name) + ": the int value does not fit 32 bits");
                continue;
            }
            values_.Set(name, static_cast<int>(value.get<int64_t>()));
        } else if (tag == FloatTag && value.is_number()) {
            // Beyond the float range the value would be stored as infinity and written as null.
            const double number = value.get<double>();
            // 1e39 is a valid double but lies above the float maximum of about 3.4e38, so it is
            // dropped. The negated comparison refuses NaN as well, because a comparison with NaN
            // is false.
            if (!(std::fabs(number) <= std::numeric_limits<float>::max())) {
                problems.push_back(Quoted(name) + ": the float value is outside the float range");
                continue;
            }
            values_.Set(name, static_cast<float>(number));
        } else if (tag == StringTag && value.is_string()) {
            values_.Set(name, value.get<std::string>());
        } else {
            problems.push_back(Quoted(name) + ": the tag " + Quoted(tag) + " does not fit its " +
                               value.type_name() + " value");
        }
    }
    return true;
}

void Preferences::MoveAside(const std::string& reason) {
    const KeptAsideResult kept = KeptAside::MoveAside(file_);
    if (!kept) {
        // Never written over: the next write moves it aside first, or does not happen.
        asideBeforeWrite_ = true;
        Log::Warning("Preferences file " + file_.string() + " " + reason + " and cannot be moved aside (" +
                     kept.error + "); starting empty");
        return;
    }
    Log::Warning("Preferences file " + file_.string() + " " + reason + "; kept as " + kept.path.string() +
                 ", starting empty");
}

// Keeps the text as read, then rewrites the file with the entries that loaded. The copy must
// succeed first, since the rewrite removes the dropped entries from the document.
void Preferences::KeepAsideWithout(const std::string& raw, const std::vector<std::string>& problems) {
    for (const auto& problem : problems) {
        Log::Warning("Preferences: entry " + problem + "; it is dropped");
    }
    const KeptAsideResult kept = KeptAside::Keep(file_, raw);
    if (!kept) {
        // Left as it is; the next write moves it aside first, or does not happen.
        asideBeforeWrite_ = true;
        Log::Warning("Preferences file " + file_.string() + " cannot be kept aside (" + kept.error +
                     "); the other entries are used");
        return;
    }
    Log::Warning("Preferences file " + file_.string() + " had entries that did not read; kept as " +
                 kept.path.string() + ", the other entries are used");
    // With the refused entries gone from the file, the next start does not report and copy them
    // again.
    Write();
}

// Builds the document anew from values_, settles a pending move aside, writes, and then reports
// the outcome. While the old file cannot be moved, result holds that failure and the file is left
// alone.
void Preferences::Write() {
    OrderedJson document = OrderedJson::object();
    for (const auto& [key, value] : values_) {
        OrderedJson entry = OrderedJson::object();
        if (std::holds_alternative<int>(value)) {
            entry[IntTag] = std::get<int>(value);
        } else if (std::holds_alternative<float>(value)) {
            entry[FloatTag] = FloatText::ToJsonNumber(std::get<float>(value));
        } else {
            entry[StringTag] = std::get<std::string>(value);
        }
        document[key] = std::move(entry);
    }
    FileWriteResult result;
    if (asideBeforeWrite_) {
        const KeptAsideResult kept = KeptAside::MoveAside(file_);
        // The duty ends when the move worked or when no regular file is left under the name, since
        // then nothing remains to be kept.
        if (kept || !TextFile::Exists(file_)) {
            asideBeforeWrite_ = false;
            if (kept) {
                Log::Warning("Preferences file " + file_.string() + " that did not read is kept as " +
                             kept.path.string());
            }
        } else {
            result = {false, "the file that did not read cannot be moved aside (" + kept.error + ")", EEXIST};
        }
    }
    if (!asideBeforeWrite_) {
        result = TextFile::WriteText(file_, JsonText::Dump(document), FileMode);
    }
    // Logged only when a success turns into a failure, so a full disk gives one line and not one
    // for each setter. The flag must therefore be updated after this test.
    if (!result && lastWriteSucceeded_) {
        Log::Warning("Preferences cannot be saved: " + result.error);
    }
    lastWriteSucceeded_ = result.ok;
    if (result) {
        StoreHealth::ReportWritten(file_);
    } else {
        StoreHealth::ReportFailed(file_, result.error, result.errorNumber);
    }
}

}  // namespace engine
