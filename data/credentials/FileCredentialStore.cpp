#include "data/credentials/FileCredentialStore.h"

#include <system_error>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/OwnerOnly.h"
#include "engine/storage/TextFile.h"
#include "engine/text/JsonText.h"

namespace {

// When the entry was written (or removed); 0 when the file does not say.
int64_t StampOf(const engine::OrderedJson& json, const std::string& entry) {
    auto written = json.find(FileCredentialStore::WrittenAtMember);
    if (written == json.end() || !written->is_object())
        return 0;
    auto found = written->find(entry);
    if (found == written->end() || !found->is_number_integer())
        return 0;
    return found->get<int64_t>();
}

bool HasStamp(const engine::OrderedJson& json, const std::string& entry) {
    auto written = json.find(FileCredentialStore::WrittenAtMember);
    return written != json.end() && written->is_object() && written->contains(entry);
}

void DropStamp(engine::OrderedJson& json, const std::string& entry) {
    auto written = json.find(FileCredentialStore::WrittenAtMember);
    if (written == json.end() || !written->is_object())
        return;
    written->erase(entry);
    if (written->empty())
        json.erase(FileCredentialStore::WrittenAtMember);
}

}  // namespace

FileCredentialStore::FileCredentialStore(std::optional<std::filesystem::path> file)
    : file_(file ? std::move(*file) : engine::DataFolder::Path() / FileName) {}

std::filesystem::path FileCredentialStore::FilePath() const {
    return file_;
}

FileCredentialStore::Entries FileCredentialStore::ReadEntries() const {
    const std::filesystem::path file = FilePath();
    const engine::FileReadResult read = engine::TextFile::Read(file);
    if (!read) {
        if (read.failure == engine::FileReadFailure::Missing)
            return {engine::OrderedJson::object(), {}, false};
        // The reason names the file, never its content.
        engine::Log::Warning("FileCredentialStore: the credential file " + read.error +
                             "; no stored sign-in is used");
        // A pipe or a device in the file's place holds nothing a write would lose; a file that could
        // not be read might.
        return {engine::OrderedJson::object(), {}, read.failure != engine::FileReadFailure::NotRegular};
    }
    std::string text = engine::TextFile::TextOf(*read.bytes);
    engine::OwnerOnly::NarrowFile(file, FileMode);
    if (engine::JsonText::IsBlankOrNull(text))
        return {engine::OrderedJson::object(), {}, false};
    auto json = engine::JsonText::Parse(text);
    if (!json || !json->is_object())
        return {engine::OrderedJson::object(), std::move(text), false};
    return {std::move(*json), {}, false};
}

bool FileCredentialStore::WriteEntries(const Entries& entries) {
    const std::filesystem::path file = FilePath();
    if (entries.unreadable) {
        // Never log the content: it holds secrets.
        const engine::KeptAsideResult kept = engine::KeptAside::Keep(file, *entries.unreadable);
        if (!kept) {
            engine::Log::Warning(
                "FileCredentialStore: the credential file is unreadable and cannot be kept "
                "aside; it is left as it is");
            return false;
        }
        engine::Log::Warning("FileCredentialStore: the credential file is unreadable; kept as " +
                             kept.path.string());
    }
    if (entries.json.empty()) {
        // Nothing left to hold: no file.
        std::error_code error;
        std::filesystem::remove(file, error);
        if (!error)
            return true;
        engine::Log::Warning("FileCredentialStore: the emptied credential file could not be deleted: " +
                             error.message() + "; it is emptied instead");
    }
    auto written = engine::TextFile::WriteText(file, engine::JsonText::Dump(entries.json), FileMode);
    if (!written) {
        engine::Log::Warning("FileCredentialStore: the credential file could not be written");
        return false;
    }
    // Whatever the process's file-creation mask, the file is its owner's only.
    engine::OwnerOnly::NarrowFile(file, FileMode);
    return true;
}

std::vector<std::string> FileCredentialStore::EntryNames() const {
    const Entries entries = ReadEntries();
    std::vector<std::string> names;
    for (auto it = entries.json.begin(); it != entries.json.end(); ++it)
        if (it->is_string())
            names.push_back(it.key());
    return names;
}

std::vector<std::string> FileCredentialStore::HeldNames() const {
    const Entries entries = ReadEntries();
    std::vector<std::string> names;
    for (auto it = entries.json.begin(); it != entries.json.end(); ++it)
        if (it->is_string())
            names.push_back(it.key());
    auto written = entries.json.find(WrittenAtMember);
    if (written != entries.json.end() && written->is_object())
        for (auto it = written->begin(); it != written->end(); ++it)
            if (!entries.json.contains(it.key()) || !entries.json[it.key()].is_string())
                names.push_back(it.key());
    return names;
}

StampedEntry FileCredentialStore::Read(std::string_view entry) const {
    const Entries entries = ReadEntries();
    if (entries.failed || entries.unreadable) {
        if (entries.unreadable)
            engine::Log::Warning("FileCredentialStore: the credential file is unreadable");
        return StampedEntry::Unread();
    }
    const std::string name(entry);
    auto found = entries.json.find(name);
    if (found != entries.json.end() && found->is_string())
        return {StampedEntry::State::Held, found->get<std::string>(), StampOf(entries.json, name)};
    if (HasStamp(entries.json, name))
        return {StampedEntry::State::Removed, {}, StampOf(entries.json, name)};
    return {};
}

bool FileCredentialStore::Write(std::string_view entry, std::string_view value, int64_t stamp) {
    Entries entries = ReadEntries();
    if (entries.failed)
        return false;
    const std::string name(entry);
    if (value.empty())
        entries.json.erase(name);
    else
        entries.json[name] = std::string(value);
    auto written = entries.json.find(WrittenAtMember);
    if (written == entries.json.end() || !written->is_object())
        entries.json[WrittenAtMember] = engine::OrderedJson::object();
    entries.json[WrittenAtMember][name] = stamp;
    return WriteEntries(entries);
}

bool FileCredentialStore::Erase(std::string_view entry) {
    Entries entries = ReadEntries();
    if (entries.failed)
        return false;
    const std::string name(entry);
    if (!entries.json.contains(name) && !HasStamp(entries.json, name))
        return true;
    entries.json.erase(name);
    DropStamp(entries.json, name);
    return WriteEntries(entries);
}

std::string FileCredentialStore::Get(std::string_view entry) const {
    const StampedEntry read = Read(entry);
    return read.state == StampedEntry::State::Held ? read.value : std::string();
}

bool FileCredentialStore::Set(std::string_view entry, std::string_view value) {
    if (value.empty())
        return Remove(entry);
    return Write(entry, value, CredentialStampNow());
}

bool FileCredentialStore::Remove(std::string_view entry) {
    return Erase(entry);
}
