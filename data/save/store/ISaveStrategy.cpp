/*
 * Holds what the save stores share: picking the store for the platform, making a fresh save and
 * turning stored text into a load result. ReadDocument sorts the text into blank, fully read,
 * invalid or partly read, and for the last two tries to keep a copy. When no copy could be kept,
 * the result tells the caller to keep the document aside before writing.
 */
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

engine::KeptAsideResult ISaveStrategy::KeepAside(std::string_view documentText, std::string_view kind) const {
    return engine::KeptAside::Keep(AsideBase(), documentText, kind);
}

std::optional<std::string> ISaveStrategy::KeptAside(std::string_view kind) const {
    return engine::KeptAside::Newest(AsideBase(), kind);
}

LoadSaveDataResult ISaveStrategy::ReadDocument(const std::string& text, std::string userID) const {
    auto read = SaveDocument::Read(text);
    // Blank text is not treated as damage: it gives a fresh save with no copy and no warning.
    if (read.status == engine::JsonReadStatus::Empty)
        return {NewData(std::move(userID)), true};
    // Ok alone is not enough, because a document can parse while single members fail; those are
    // listed in problems.
    if (read.status == engine::JsonReadStatus::Ok && read.problems.empty())
        return {std::move(read.value), false};

    // Taken before the two cases split, so both can log where the copy went.
    const engine::KeptAsideResult kept = KeepAside(text, UnreadableKind);
    const std::string where = kept ? "kept as " + kept.path.string() : "not kept aside: " + kept.error;
    // Without a copy, the stored document itself goes aside before the first write.
    std::optional<std::string> keepBeforeWrite;
    if (!kept)
        keepBeforeWrite = UnreadableKind;
    if (read.status == engine::JsonReadStatus::Invalid) {
        engine::Log::Warning(std::string(SaveDocument::FormatWarning) +
                             ": the save document does not read; " + where);
        if (!kept)
            engine::Log::Error("The unreadable save could not be kept aside: " + kept.error);
        return {NewData(std::move(userID)), true, std::move(keepBeforeWrite)};
    }
    // Read, but some members kept their defaults: the next write would lose what they held.
    for (const std::string& problem : read.problems)
        engine::Log::Warning("Save document member did not read, it keeps its default: " + problem);
    engine::Log::Warning("The save document had members that did not read; " + where);
    if (!kept)
        engine::Log::Error("The save could not be kept aside: " + kept.error);
    // Not flagged new: with one bad member, the others are returned as stored and only that one
    // holds its default.
    return {std::move(read.value), false, std::move(keepBeforeWrite)};
}
