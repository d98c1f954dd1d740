#include "data/save/store/ISaveStrategy.h"

#include "data/save/store/SaveDocument.h"
#include "data/save/store/SaveStrategy_Editor.h"
#include "data/save/store/SaveStrategy_Mobile.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"

SaveData ISaveStrategy::NewData(std::string userID) {
    SaveData saveData;
    saveData.SID = std::move(userID);
    return saveData;
}

std::unique_ptr<ISaveStrategy> ISaveStrategy::GetSaveStrategy() {
    if (engine::Platform::IsMobile())
        return std::make_unique<SaveStrategy_Mobile>();
    return std::make_unique<SaveStrategy_Editor>();
}

LoadSaveDataResult ISaveStrategy::ReadDocument(const std::string& text, std::string userID) {
    auto read = SaveDocument::Read(text);
    if (read.status == engine::JsonReadStatus::Ok)
        return {std::move(read.value), false};
    if (read.status == engine::JsonReadStatus::Invalid) {
        engine::Log::Warning(SaveDocument::FormatWarning);
        const engine::FileWriteResult kept = KeepAside(text, UnreadableSuffix);
        if (!kept)
            engine::Log::Error("The unreadable save could not be kept aside: " + kept.error);
    }
    return {NewData(std::move(userID)), true};
}
