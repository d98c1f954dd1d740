#pragma once

#include <memory>

#include "core/assets/eBundle.h"
#include "engine/core/Templates.h"
#include "net/api/APIManager.h"
#include "player/PlayerSetup.h"
#include "shop/ShopServices.h"
#include "shop/ShopSetup.h"
#include "shop/payment/DesktopPaymentStore.h"
#include "shop/screen/MainUI_IAP.h"
#include "songs/SongLib.h"
#include "songs/SongsSetup.h"
#include "tests/net/support/EveryGameApiFactory.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/songs/support/QuietSongServices.h"

namespace shop_test {

// The game's screens on the sample content with the shop registered, local mode chosen and a
// signed-in player; the store confirms every payment unless a test tells it otherwise.
class ShopScreenFixture : public screens_test::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        net_test::RegisterEveryGameApiFactory();
        PlayerSetup::Register();
        SongsSetup::Register();
        SongLib::DataInitialize();
        ShopSetup::Register();
        songs_test::FillMissionReports();
        songs_test::FillUnlockPresentation();
        APIManager::ChooseAPI(false);
        store = std::make_shared<DesktopPaymentStore>(DesktopPaymentStore::Mode::Confirm);
        ShopServices::SetPaymentStore(store);
        SignIn();
    }
    void TearDown() override {
        ShopServices::SetPaymentStore(nullptr);
        APIManager::Reset();
        SongLib::Reset();
        ScreensFixture::TearDown();
    }

    // The shop screen of the UI station, with all its pages built.
    MainUI_IAP* Shop() { return Screen<MainUI_IAP>(); }
    // A shop screen of its own from the template, set up by `prepare` before its Init.
    template <typename Prepare>
    MainUI_IAP* FreshShop(Prepare prepare) {
        auto* shop = engine::Templates::InstantiateAs<MainUI_IAP>(
            BundleName(eBundle::MainUI), MainUI_IAP::TemplateName,
            &Station().RectTransformMainUIHide()->GetGameObject());
        prepare(*shop);
        engine::Task<void> init = shop->Init(Station());
        EXPECT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 600));
        return shop;
    }
    // Opens the shop on a tab and waits for its entrance.
    MainUI_IAP* OpenOn(int tab) {
        MainUI_IAP* shop = Shop();
        shop->Show(tab, nullptr, nullptr);
        StepSeconds(0.7);
        EXPECT_TRUE(shop->IsShow());
        return shop;
    }
    static void Gems(int free) { SaveDataSystem::Instance().Get_ItemValueStateData(100001).Cnt = free; }

    std::shared_ptr<DesktopPaymentStore> store;
};

}  // namespace shop_test
