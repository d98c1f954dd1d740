/*
 * Maps the game's language setting to the index used for a page's titles, texts and pictures, with
 * the English slot serving every language not listed.
 */
#include "data/remote/AnnouncementUIData.h"

#include "core/localization/LocalizationManager.h"

int AnnouncementUIData::NowLanguageIndex() {
    switch (LocalizationManager::Language()) {
        case SystemLanguage::ChineseTraditional:
        case SystemLanguage::Chinese:
            return Index_zhTW;
        case SystemLanguage::ChineseSimplified:
            return Index_zhCN;
        case SystemLanguage::Japanese:
            return Index_ja;
        default:
            return Index_en;
    }
}
