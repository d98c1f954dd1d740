#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/save/store/LoadSaveDataResult.h"
#include "engine/storage/TextFile.h"
#include "engine/tasks/Task.h"

// Where the one save document of the device lives. The stores keep no state between calls and
// know nothing of accounts.
class ISaveStrategy {
public:
    // Suffixes of the copies kept aside before a document is overwritten.
    static constexpr const char* UnreadableSuffix = ".bad";
    static constexpr const char* OtherAccountSuffix = ".other";

    virtual ~ISaveStrategy() = default;

    // Completes at once: the stored save, or a fresh one for userID flagged new. An unreadable
    // document logs "格式錯誤" and is kept aside first. Fails only when the store cannot be used.
    virtual engine::Task<LoadSaveDataResult> Load(std::string userID) = 0;
    // Replaces the stored document.
    virtual engine::FileWriteResult Save(const SaveData& saveData) = 0;
    virtual engine::FileWriteResult Delete() = 0;
    // Keeps a copy of a document under the store's name + suffix, replacing an earlier copy.
    virtual engine::FileWriteResult KeepAside(std::string_view documentText, std::string_view suffix) = 0;
    // The copy kept under the suffix; "" when none.
    virtual std::string KeptAside(std::string_view suffix) const = 0;

    // A new save with every default and SID = userID.
    static SaveData NewData(std::string userID);
    // The phone store on Android and iPhone, the file store elsewhere; a new object per call.
    static std::unique_ptr<ISaveStrategy> GetSaveStrategy();

protected:
    // Reads a document text: a fresh save for blank text, the save when it parses, and for
    // anything else the warning, a copy kept aside and a fresh save.
    LoadSaveDataResult ReadDocument(const std::string& text, std::string userID);
};
