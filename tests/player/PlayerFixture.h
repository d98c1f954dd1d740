#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/localization/LocalizationManager.h"
#include "core/settings/BaseSetting.h"
#include "core/settings/PreferenceSystem.h"
#include "data/DataSetup.h"
#include "data/map/MapDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/save/store/SaveDocument.h"
#include "data/tables/manager/TableManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/testing/TestFolder.h"
#include "engine/text/DateTime.h"
#include "player/PlayerSetup.h"
#include "tests/net/support/EveryGameApiFactory.h"
#include "tests/player/TestRows.h"
#include "tests/player/support/QuietPlayerServices.h"
#include "tests/widgets/support/QuietServices.h"

namespace player_test {

// The player rules on the sample tables, in English, with an empty save made live, a data folder and
// preference store of the test's own, local mode, and a clock the test sets (UTC).
class PlayerFixture : public engine::HeadlessFixture {
protected:
    static constexpr int Map = 0;

    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        folder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "player");
        engine::DataFolder::SetOverride(folder_);
        store_ = std::make_unique<engine::Preferences>(folder_ / "Preferences.test.json");
        PreferenceSystem::SetStore(store_.get());
        auto settings = std::make_unique<BaseSetting>();
        settings->useServerAPI = false;
        BaseSetting::SetInstance(std::move(settings));
        LocalizationManager::Initialize();
        LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
        ASSERT_TRUE(TableManager::Init());
        // The data layer's services and the player rules, as the game composes them, over the fakes of
        // what the test does not compose.
        widgets_test::FillQuietServices();
        net_test::RegisterEveryGameApiFactory();
        DataSetup::Register();
        PlayerSetup::Register();
        FillPlayerServices();
        SetNow(*engine::DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        engine::DateTime::SetClock([this] { return now_.Ticks(); });
        SaveDataSystem::Instance().Replace(SaveData{});
        // Island 0 without a layout unless the test gives one.
        MapDataSystem::Instance().MapDatas.Clear();
    }

    void TearDown() override {
        engine::DateTime::ResetClock();
        PreferenceSystem::SetStore(nullptr);
        engine::DataFolder::ClearOverride();
        HeadlessFixture::TearDown();
        store_.reset();
        std::filesystem::remove_all(folder_);
    }

    void SetNow(engine::DateTime now) { now_ = now.WithKind(engine::DateTimeKind::Utc); }
    engine::DateTime Now() const { return now_; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

    static SaveDataSystem& Save() { return SaveDataSystem::Instance(); }
    // The whole save as its document: what a refusal must leave unchanged.
    static std::string Snapshot() { return SaveDocument::Write(Save().SaveData); }

    // Sets a count directly in the store the item's kind names.
    static void Hold(int mapID, int itemID, int count) {
        const ItemData* row = TableManager::ItemTable.GetData(itemID);
        if (row != nullptr && row->Typeid == 0)
            Save().Get_ItemValueStateData(itemID).Cnt = count;
        else
            Save().Get_Map_ItemValueStateData(mapID, itemID).Cnt = count;
    }

    static ItemData ItemRow(int id, int typeID, int point = 10, int maxcount = 0, int rare = 1) {
        ItemData row;
        row.Id = id;
        row.Typeid = typeID;
        row.Point = point;
        row.Maxcount = maxcount;
        row.Rare = rare;
        row.Localname = "ItemName_" + std::to_string(id);
        return row;
    }
    static void PutItem(ItemData row) { PutRow(TableManager::ItemTable, row.Id, row); }

    // A character row with the same growth in every working attribute.
    static void PutCharacter(int id, int stamina, float staminaAdd, int base = 10, float add = 0.5f) {
        CharacterData row;
        row.Id = id;
        row.Stamina = stamina;
        row.Stamina_Add = staminaAdd;
        row.Strength = row.Agile = row.Collect = row.Spirituality = base;
        row.Strength_Add = row.Agile_Add = row.Collect_Add = row.Spirituality_Add = add;
        PutRow(TableManager::CharacterTable, id, row);
    }
    // An owned character at a level with its full stamina.
    static CharacterValueStateData& Own(int id, int level = 1) {
        CharacterValueStateData& character = Save().Get_CharacterValueStateData(id);
        character.Level = level;
        character.Init();
        return character;
    }

    // A layout for island 0 with the given building sites (id, type) in area 1.
    static MapData& Layout() {
        MapData& layout = MapDataSystem::Instance().MapDatas[Map];
        layout.ID = Map;
        return layout;
    }
    static void AddSite(int id, int type, int areaID = 1) {
        BuildingSetting site;
        site.ID = id;
        site.AreaID = areaID;
        site.BuildingType = type;
        Layout().BuildingSettings.Set(id, site);
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Preferences> store_;
    engine::DateTime now_;
};

}  // namespace player_test
