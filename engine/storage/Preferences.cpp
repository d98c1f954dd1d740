#include "engine/storage/Preferences.h"

#include <cmath>
#include <limits>
#include <memory>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TextFile.h"
#include "engine/text/FloatText.h"
#include "engine/text/JsonText.h"

namespace engine {
namespace {

constexpr const char* IntTag = "int";
constexpr const char* FloatTag = "float";
constexpr const char* StringTag = "string";

std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    std::filesystem::path aside = file.string() + ".bad";
    std::error_code error;
    for (int n = 1; std::filesystem::exists(aside, error) && n < 1000; ++n) {
        aside = file.string() + ".bad" + std::to_string(n);
    }
    return aside;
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
    const auto text = TextFile::ReadText(file_);
    if (!text) {
        KeepAside("cannot be read");
        return;
    }
    if (JsonText::IsBlankOrNull(*text)) {
        return;
    }
    if (!ReadDocument(*text)) {
        values_.Clear();
        KeepAside("is not a preferences document");
    }
}

bool Preferences::ReadDocument(const std::string& text) {
    const auto json = JsonText::Parse(text);
    if (!json || !json->is_object()) {
        return false;
    }
    for (auto it = json->begin(); it != json->end(); ++it) {
        const OrderedJson& entry = it.value();
        if (!entry.is_object() || entry.size() != 1) {
            return false;
        }
        const std::string& tag = entry.begin().key();
        const OrderedJson& value = entry.begin().value();
        if (tag == IntTag && value.is_number_integer()) {
            // Checked as unsigned: above the int64 range the number would wrap when read as int64.
            if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) {
                return false;
            }
            const int64_t number = value.get<int64_t>();
            if (number < INT32_MIN || number > INT32_MAX) {
                return false;
            }
            values_.Set(it.key(), static_cast<int>(number));
        } else if (tag == FloatTag && value.is_number()) {
            // Beyond the float range the value would be stored as infinity and written as null.
            const double number = value.get<double>();
            if (!(std::fabs(number) <= std::numeric_limits<float>::max())) {
                return false;
            }
            values_.Set(it.key(), static_cast<float>(number));
        } else if (tag == StringTag && value.is_string()) {
            values_.Set(it.key(), value.get<std::string>());
        } else {
            return false;
        }
    }
    return true;
}

void Preferences::KeepAside(const std::string& reason) {
    const std::filesystem::path aside = FreeAsideName(file_);
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    if (error) {
        Log::Warning("Preferences file " + file_.string() + " " + reason + " and cannot be moved aside (" +
                     error.message() + "); starting empty");
        return;
    }
    Log::Warning("Preferences file " + file_.string() + " " + reason + "; kept as " + aside.string() +
                 ", starting empty");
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
