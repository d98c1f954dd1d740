#include "data/credentials/FileCredentialStore.h"

#include <sys/stat.h>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TextFile.h"
#include "engine/text/JsonText.h"

FileCredentialStore::FileCredentialStore(std::optional<std::filesystem::path> file)
    : file_(std::move(file)) {}

std::filesystem::path FileCredentialStore::FilePath() const {
    if (file_)
        return *file_;
    return engine::DataFolder::Path() / FileName;
}

engine::OrderedJson FileCredentialStore::ReadEntries() const {
    auto text = engine::TextFile::ReadText(FilePath());
    if (!text || engine::JsonText::IsBlankOrNull(*text))
        return engine::OrderedJson::object();
    auto json = engine::JsonText::Parse(*text);
    if (!json || !json->is_object()) {
        // Never log the content: it holds secrets.
        engine::Log::Warning("FileCredentialStore: the credential file is unreadable");
        return engine::OrderedJson::object();
    }
    return *json;
}

bool FileCredentialStore::WriteEntries(const engine::OrderedJson& entries) {
    const std::filesystem::path file = FilePath();
    auto written = engine::TextFile::WriteText(file, engine::JsonText::Dump(entries), FileMode);
    if (!written) {
        engine::Log::Warning("FileCredentialStore: the credential file could not be written");
        return false;
    }
    // The mode of a file that existed before is tightened too.
    ::chmod(file.c_str(), FileMode);
    return true;
}

std::string FileCredentialStore::Get(std::string_view entry) const {
    const engine::OrderedJson entries = ReadEntries();
    auto found = entries.find(std::string(entry));
    if (found == entries.end() || !found->is_string())
        return {};
    return found->get<std::string>();
}

bool FileCredentialStore::Set(std::string_view entry, std::string_view value) {
    if (value.empty())
        return Remove(entry);
    engine::OrderedJson entries = ReadEntries();
    entries[std::string(entry)] = std::string(value);
    return WriteEntries(entries);
}

bool FileCredentialStore::Remove(std::string_view entry) {
    engine::OrderedJson entries = ReadEntries();
    if (!entries.contains(std::string(entry)))
        return true;
    entries.erase(std::string(entry));
    return WriteEntries(entries);
}
