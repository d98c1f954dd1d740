#include "data/credentials/FileCredentialStore.h"

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/OwnerOnly.h"
#include "engine/storage/TextFile.h"
#include "engine/text/JsonText.h"

FileCredentialStore::FileCredentialStore(std::optional<std::filesystem::path> file)
    : file_(std::move(file)) {}

std::filesystem::path FileCredentialStore::FilePath() const {
    if (file_)
        return *file_;
    return engine::DataFolder::Path() / FileName;
}

FileCredentialStore::Entries FileCredentialStore::ReadEntries() const {
    const std::filesystem::path file = FilePath();
    const engine::FileReadResult read = engine::TextFile::Read(file);
    if (!read) {
        // The reason names the file, never its content.
        if (read.failure != engine::FileReadFailure::Missing)
            engine::Log::Warning("FileCredentialStore: the credential file " + read.error +
                                 "; no stored sign-in is used");
        return {engine::OrderedJson::object(), {}};
    }
    std::string text = engine::TextFile::TextOf(*read.bytes);
    engine::OwnerOnly::NarrowFile(file, FileMode);
    if (engine::JsonText::IsBlankOrNull(text))
        return {engine::OrderedJson::object(), {}};
    auto json = engine::JsonText::Parse(text);
    if (!json || !json->is_object())
        return {engine::OrderedJson::object(), std::move(text)};
    return {std::move(*json), {}};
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

std::string FileCredentialStore::Get(std::string_view entry) const {
    const Entries entries = ReadEntries();
    if (entries.unreadable)
        engine::Log::Warning("FileCredentialStore: the credential file is unreadable");
    auto found = entries.json.find(std::string(entry));
    if (found == entries.json.end() || !found->is_string())
        return {};
    return found->get<std::string>();
}

bool FileCredentialStore::Set(std::string_view entry, std::string_view value) {
    if (value.empty())
        return Remove(entry);
    Entries entries = ReadEntries();
    entries.json[std::string(entry)] = std::string(value);
    return WriteEntries(entries);
}

bool FileCredentialStore::Remove(std::string_view entry) {
    Entries entries = ReadEntries();
    if (!entries.json.contains(std::string(entry)))
        return true;
    entries.json.erase(std::string(entry));
    return WriteEntries(entries);
}
