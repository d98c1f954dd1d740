#pragma once

#include <memory>
#include <string>

#include "core/localization/LocalizationManager.h"
#include "core/localization/StringTables.h"
#include "tests/ui/popups/RecordingAssetSource.h"
#include "tests/ui/station/StationFixture.h"
#include "tests/widgets/support/QuietServices.h"
#include "ui/popups/PopupsSetup.h"
#include "widgets/popups/PopupUI_TutorialGame.h"

namespace popups_test {

// A headless engine with the content folder's string tables in English, a recording asset store,
// the system popups' templates with the game tutorial's and the UI root built and started.
class PopupsFixture : public UiRootFixture {
protected:
    void SetUp() override {
        UiRootFixture::SetUp();
        widgets_test::FillQuietServices();
        auto source = std::make_unique<RecordingAssetSource>();
        assets_ = source.get();
        ResourceStation::SetSource(std::move(source));
        LocalizationManager::LanguageSet(SystemLanguage::English);
        StringTables::Select(StringTables::FallbackIndex);
        PopupsSetup::RegisterTemplates();
        PopupUI_TutorialGame::RegisterTemplate();
        BuildRoot();
    }

    RecordingAssetSource& Assets() { return *assets_; }

    // Whether the sound effect was asked for since the test began.
    bool Played(const std::string& sound) const {
        return assets_->RequestsOf("Music/Sound/" + sound + ".wav") > 0;
    }
    static std::string Text(std::string_view table, std::string_view key) {
        return LocalizationManager::GetTranslation(table, key);
    }

private:
    RecordingAssetSource* assets_ = nullptr;
};

}  // namespace popups_test
