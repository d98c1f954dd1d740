// Every building popup drawn off-screen on the sample data (written under the test output folder's
// "screens"), with a check that its panel, not the backdrop, fills the middle.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/localization/LocalizationManager.h"
#include "data/save/SaveDataSystem.h"
#include "player/countdown/CDSystem.h"
#include "player/items/ItemManager.h"
#include "screens/building/PopupUI_BuildingCampfire.h"
#include "screens/building/PopupUI_BuildingInstitute.h"
#include "screens/building/PopupUI_BuildingLookout.h"
#include "screens/building/PopupUI_BuildingMake.h"
#include "screens/building/PopupUI_BuildingMeetingPlace.h"
#include "screens/building/PopupUI_BuildingStorage.h"
#include "screens/building/PopupUI_BuildingUpgrade.h"
#include "screens/building/PopupUI_BuildingWorkPlaceBase.h"
#include "screens/building/PopupUI_BuildingWorkPlaceFinish.h"
#include "screens/building/PopupUI_SkipChoice.h"
#include "tests/screens/building/BuildingScreensFixture.h"
#include "ui/ads/PopupUI_RewardedVideo.h"
#include "widgets/MessageManager.h"

namespace building_test {
namespace {

class BuildingScreenshotTest : public BuildingScreenshotFixture {
protected:
    void SetUp() override {
        BuildingScreenshotFixture::SetUp();
        for (const auto& [id, count] : {std::pair{200001, 12}, std::pair{200004, 140}, std::pair{200007, 9},
                                        std::pair{200003, 5}, std::pair{200012, 3}})
            ItemManager::AddItem(Map, id, count);
        ItemManager::AddItem(Map, ItemManager::FreeGem, 120);
        ItemManager::AddItem(Map, ItemManager::SkipTicket, 2);
        ItemManager::AddItem(Map, ItemManager::MoneyID, 800);
    }
    // The popup's middle is its panel: dark blue, not the dimmed backdrop's black.
    void Shoot(const std::string& name) {
        StepSeconds(1.0);
        engine::Image pixels = Capture(name);
        const engine::Color32 middle = At(pixels, 0.0f, 0.0f);
        EXPECT_GT(static_cast<int>(middle.r) + middle.g + middle.b, 30) << name << " " << Rgb(middle);
    }
    void CloseAll() {
        Station().HideAllPopup_NoCallBack();
        StepSeconds(0.5);
    }
};

TEST_F(BuildingScreenshotTest, EveryBuildingPopup) {
    Record(Farm).Level = 2;
    auto* make = Open<PopupUI_BuildingMake>(Farm);
    make->MakeProduct(30400);
    make->MakeProduct(30401);
    make->MakeProduct(30402);
    Shoot("building_production");
    make->ElementBuildingMakePrpgresses[0]->ClickSkip();
    Shoot("building_production_skip");
    // The desktop's stand-in video of the skip's "watch", a second into its five.
    Popup<PopupUI_RewardedVideo>()->Play(PopupUI_RewardedVideo::DefaultSeconds, [](bool) {});
    Shoot("building_skip_advert");
    CloseAll();

    auto* workplace = Open<PopupUI_BuildingWorkPlace>(WorkPlace);
    workplace->MakeProduct(30701);
    Shoot("building_workplace");
    workplace->OnTogglePageMakeValueChange(false);
    workplace->OnTogglePageReinforceValueChange(true);
    Shoot("building_workplace_reinforce");
    CloseAll();

    auto* finish = Popup<PopupUI_BuildingWorkPlaceFinish>();
    finish->Show(200012);
    Shoot("building_workplace_finish");
    CloseAll();

    auto* upgrade = Popup<PopupUI_BuildingUpgrade>();
    upgrade->Show(Building(House), nullptr);
    Shoot("building_upgrade");
    CloseAll();

    Open<PopupUI_BuildingCampfire>(Campfire);
    Shoot("building_campfire");
    CloseAll();
    // The line of the order half typed out.
    auto* campfire = Popup<PopupUI_BuildingCampfire>();
    campfire->Show(Building(Campfire), nullptr);
    ASSERT_TRUE(StepUntil([&] { return campfire->DialogueTyping(); }));
    StepSeconds(0.25);
    Capture("building_campfire_typing");
    CloseAll();

    ItemManager::AddItem(Map, 200016, 4);  // rarity 3
    ItemManager::AddItem(Map, 200011, 7);  // rarity 2
    Open<PopupUI_BuildingStorage>(Storage);
    Shoot("building_storage");
    // Sorted by rarity: the rarest first.
    auto* storage = Popup<PopupUI_BuildingStorage>();
    storage->ClickSort();
    Shoot("building_storage_rarity");
    CloseAll();

    // A kind without a tutorial has no "?".
    Open<PopupUI_BuildingMake>(6);
    Shoot("building_barn");
    CloseAll();

    Open<PopupUI_BuildingLookout>(Lookout);
    Shoot("building_lookout");
    CloseAll();

    auto* meeting = Open<PopupUI_BuildingMeetingPlace>(MeetingPlace);
    Shoot("building_meeting_place");
    meeting->ShowFestivalGroup(true);
    meeting->SetupFestivalGroup(400000);
    Shoot("building_meeting_place_festival");
    CloseAll();

    Open<PopupUI_BuildingInstitute>(Institute);
    Shoot("building_institute");
    CloseAll();
}

// The notices of what the server did not take (a batch refused for its times, a change its rules
// refuse, an answer that cannot be read), in each language: their texts fit the box.
TEST_F(BuildingScreenshotTest, TheServersNoticesInEveryLanguage) {
    const std::pair<int, const char*> languages[] = {{0, "zh-TW"}, {1, "zh-CN"}, {2, "en"}, {3, "ja"}};
    const std::pair<const char*, const char*> notices[] = {
        {"Error_DeviceClock", "building_device_clock_"},
        {"Error_ServerRefused", "building_server_refused_"},
        {"Error_UnreadableReply", "building_unreadable_reply_"}};
    for (const auto& [key, shot] : notices) {
        for (const auto& [index, code] : languages) {
            LocalizationManager::ChangeLanguage(index);
            MessageManager::NoticeMessage("UI", key, nullptr);
            Shoot(std::string(shot) + code);
            CloseAll();
        }
    }
    LocalizationManager::ChangeLanguage(2);
}

}  // namespace
}  // namespace building_test
