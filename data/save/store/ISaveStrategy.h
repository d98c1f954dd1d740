#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/save/store/LoadSaveDataResult.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/TextFile.h"
#include "engine/tasks/Task.h"

// Where the one save document of the device lives. The stores keep no state between calls and
// know nothing of accounts.
class ISaveStrategy {
public:
    // Kinds of the copies kept aside before a document is overwritten (engine::KeptAside).
    static constexpr const char* UnreadableKind = engine::KeptAside::Unreadable;
    static constexpr const char* OtherAccountKind = "other";

    virtual ~ISaveStrategy() = default;

    // Completes at once: the stored save, or a fresh one for userID flagged new. An unreadable
    // document logs "格式錯誤" and is kept aside first; a document whose members do not all read
    // logs each of them and is kept aside too. When it cannot be kept aside the result says so
    // (KeepAsideBeforeWrite). Fails only when the store cannot be used.
    virtual engine::Task<LoadSaveDataResult> Load(std::string userID) = 0;
    // Replaces the stored document.
    virtual engine::FileWriteResult Save(const SaveData& saveData) = 0;
    virtual engine::FileWriteResult Delete() = 0;
    // Keeps the stored document itself aside as a copy of the kind (a file is renamed, which needs
    // no read permission). Ok when there is nothing stored.
    virtual engine::KeptAsideResult KeepStoredAside(std::string_view kind) = 0;
    // What the store's writes are reported as (engine::StoreHealth).
    virtual std::filesystem::path DocumentPath() const = 0;

    // Keeps a new copy of a document of this store, owner-only, named after the store's document.
    engine::KeptAsideResult KeepAside(std::string_view documentText, std::string_view kind) const;
    // The newest copy of the kind; nothing when there is none.
    std::optional<std::string> KeptAside(std::string_view kind) const;
    // The path the store's copies are named after.
    virtual std::filesystem::path AsideBase() const = 0;

    // A new save with every default and SID = userID.
    static SaveData NewData(std::string userID);
    // The phone store on Android and iPhone, the file store elsewhere; a new object per call.
    static std::unique_ptr<ISaveStrategy> GetSaveStrategy();

protected:
    // Reads a document text: a fresh save for blank text, the save when it parses, and for
    // anything else the warning, a copy kept aside and a fresh save.
    LoadSaveDataResult ReadDocument(const std::string& text, std::string userID) const;
};
