#include "engine/storage/Preferences.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/TextFile.h"
#include "engine/text/FloatText.h"
#include "engine/text/JsonText.h"

namespace engine {
namespace {

constexpr const char* IntTag = "int";
constexpr const char* FloatTag = "float";
constexpr const char* StringTag = "string";

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// Log lines name entries and tags, never values (a value may be a secret); long names are cut.
std::string Quoted(std::string_view name) {
    constexpr size_t Longest = 64;
    return "\"" + std::string(name.substr(0, Longest)) + (name.size() > Longest ? "…\"" : "\"");
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

Preferences& Preferences::Device() {
    static std::unique_ptr<Preferences> device;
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
    values_.Clear();
    Write();
}

void Preferences::Set(std::string_view key, Value value) {
    const std::string name(key);
    const Value* current = values_.Find(name);
    if (current != nullptr && *current == value) {
        return;
    }
    values_.Set(name, std::move(value));
    Write();
}

void Preferences::Load() {
    TextFile::RemoveStaleTemporaries(file_);
    if (!TextFile::Exists(file_)) {
        return;
    }
    const auto bytes = TextFile::ReadBytes(file_);
    if (!bytes) {
        MoveAside("cannot be read");
        return;
    }
    const std::string raw(bytes->begin(), bytes->end());
    std::string_view text = raw;
    if (text.starts_with(Utf8Bom)) {
        text.remove_prefix(Utf8Bom.size());
    }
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

bool Preferences::ReadDocument(std::string_view text, std::vector<std::string>& problems) {
    const auto json = JsonText::Parse(text);
    if (!json || !json->is_object()) {
        return false;
    }
    for (auto it = json->begin(); it != json->end(); ++it) {
        const OrderedJson& entry = it.value();
        if (!entry.is_object() || entry.size() != 1) {
            problems.push_back(
                Quoted(it.key()) + ": expected an object of one tagged value, found " +
                (entry.is_object() ? std::to_string(entry.size()) + " members" : entry.type_name()));
            continue;
        }
        const std::string& tag = entry.begin().key();
        const OrderedJson& value = entry.begin().value();
        if (tag == IntTag && value.is_number_integer()) {
            const bool fits = value.is_number_unsigned()
                                  ? value.get<uint64_t>() <= INT32_MAX
                                  : value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
            if (!fits) {
                problems.push_back(Quoted(it.key()) + ": the int value does not fit 32 bits");
                continue;
            }
            values_.Set(it.key(), static_cast<int>(value.get<int64_t>()));
        } else if (tag == FloatTag && value.is_number()) {
            // Beyond the float range the value would be stored as infinity and written as null.
            const double number = value.get<double>();
            if (!(std::fabs(number) <= std::numeric_limits<float>::max())) {
                problems.push_back(Quoted(it.key()) + ": the float value is outside the float range");
                continue;
            }
            values_.Set(it.key(), static_cast<float>(number));
        } else if (tag == StringTag && value.is_string()) {
            values_.Set(it.key(), value.get<std::string>());
        } else {
            problems.push_back(Quoted(it.key()) + ": the tag " + Quoted(tag) + " does not fit its " +
                               value.type_name() + " value");
        }
    }
    return true;
}

void Preferences::MoveAside(const std::string& reason) {
    const KeptAsideResult kept = KeptAside::MoveAside(file_);
    if (!kept) {
        Log::Warning("Preferences file " + file_.string() + " " + reason + " and cannot be moved aside (" +
                     kept.error + "); starting empty");
        return;
    }
    Log::Warning("Preferences file " + file_.string() + " " + reason + "; kept as " + kept.path.string() +
                 ", starting empty");
}

void Preferences::KeepAsideWithout(const std::string& raw, const std::vector<std::string>& problems) {
    for (const auto& problem : problems) {
        Log::Warning("Preferences: entry " + problem + "; it is dropped");
    }
    const KeptAsideResult kept = KeptAside::Keep(file_, raw);
    if (!kept) {
        // Left as it is: nothing is lost before the next change writes the file.
        Log::Warning("Preferences file " + file_.string() + " cannot be kept aside (" + kept.error +
                     "); the other entries are used");
        return;
    }
    Log::Warning("Preferences file " + file_.string() + " had entries that did not read; kept as " +
                 kept.path.string() + ", the other entries are used");
    Write();
}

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
    const FileWriteResult result = TextFile::WriteText(file_, JsonText::Dump(document));
    if (!result && lastWriteSucceeded_) {
        Log::Warning("Preferences cannot be saved: " + result.error);
    }
    lastWriteSucceeded_ = result.ok;
}

}  // namespace engine
