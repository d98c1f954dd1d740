/*
 * Loads the singer sheet into parallel lists, where one index means the same singer in all five.
 * DataInitialize fills them once, ReloadDatas forces another load, and Reset empties them until
 * the next DataInitialize.
 */
#include "songs/SingerData.h"

#include "core/localization/LocalizationManager.h"
#include "data/tables/base/DataGroupLoader.h"
#include "data/tables/songs/SingerSheet.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"

// Turns the sheet's '|' into line breaks: "a|b" becomes two lines.
std::string SingerData::CheckLine(const std::string& text) {
    std::string lines = text;
    for (char& c : lines) {
        if (c == '|')
            c = '\n';
    }
    return lines;
}

void SingerData::DataInitialize() {
    // The static local registers the reset hook only once, however often this runs.
    static const bool resetRegistered = [] {
        engine::FrameHooks::AddResetHook([] { SingerData::Reset(); });
        return true;
    }();
    (void)resetRegistered;
    if (isInitialized)
        return;
    auto sheet = DataGroupLoader::Load<SingerSheet>(SingerSheetResourcePath);
    if (!sheet.Ok() || sheet.group->dataArray.empty()) {
        // Lists from an earlier load stay as they are here, and the flag set below prevents a
        // retry until ReloadDatas or Reset.
        engine::Log::Message(NoDataLog);
    } else {
        SingerName.clear();
        SingerInfo.clear();
        WebLink.clear();
        FBLink.clear();
        EtcLink.clear();
        const SystemLanguage language = LocalizationManager::Language();
        for (const SingerSheet& row : sheet.group->dataArray) {
            // Skipped rows take no index, so list positions can differ from sheet rows.
            if (row.IsCommentRow())
                continue;
            const bool traditional =
                language == SystemLanguage::Chinese || language == SystemLanguage::ChineseTraditional;
            const bool simplified = language == SystemLanguage::ChineseSimplified;
            // Languages other than Chinese use the English columns.
            const std::string& name = traditional ? row.Singer : simplified ? row.Singercn : row.Singereng;
            const std::string& info = traditional ? row.Info : simplified ? row.Infocn : row.Infoeng;
            SingerName.push_back(CheckLine(name));
            SingerInfo.push_back(CheckLine(info));
            WebLink.push_back(row.Weblink);
            FBLink.push_back(row.Fblink);
            EtcLink.push_back(row.Etclink);
        }
        engine::Log::Message(std::string(CountLog) + std::to_string(SingerName.size()));
    }
    isInitialized = true;
}

// The language is read during loading, so a language change reaches the lists only through a
// reload.
void SingerData::ReloadDatas() {
    isInitialized = false;
    DataInitialize();
}

void SingerData::Reset() {
    isInitialized = false;
    SingerName.clear();
    SingerInfo.clear();
    WebLink.clear();
    FBLink.clear();
    EtcLink.clear();
}
