#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/startup/CoreSetup.h"
#include "data/map/MapDataSystem.h"
#include "data/profile/services/ProfileServices.h"
#include "data/save/getters/DialogueManager_Getter_Client.h"
#include "data/tables/manager/TableManager.h"
#include "engine/events/EventSystem.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/storage/AssetCatalogue.h"
#include "net/api/APIManager.h"
#include "story/StorySetup.h"
#include "story/scheduler/DialogueManagerBase.h"
#include "tests/player/PlayerFixture.h"
#include "tests/ui/support/QuietUiServices.h"
#include "ui/UiSetup.h"
#include "ui/station/UIStation.h"
#include "ui/station/UiRoot.h"
#include "widgets/WidgetsSetup.h"

namespace story_test {

using player_test::PutRow;

// One script row: kind, parameters, slot, the dialogue column and the next rows.
struct Row {
    std::string type;
    std::string p1;
    std::string p2;
    std::string pos;
    std::string dialogue;
    std::vector<int> next;
};

// The dialogue popup as the scheduler reaches it: every show recorded ("id", "+test", "+review"), each
// close left to the test; with `reports` a close of a dialogue played for real reports it to the
// scheduler first, as the popup does.
struct RecordingDialoguePopup : IDialoguePopup {
    struct Open {
        std::string id;
        bool played = false;
        std::function<void()> onHide;
    };
    std::vector<std::string> shown;
    std::deque<Open> pending;
    bool reports = false;
    void Show(const std::string& id, bool isTest, bool isReview, std::function<void()> onHide) override {
        shown.push_back(id + (isTest ? "+test" : "") + (isReview ? "+review" : ""));
        pending.push_back(Open{id, !isTest && !isReview, std::move(onHide)});
    }
    // Closes the oldest open one.
    void Close() {
        ASSERT_FALSE(pending.empty());
        Open open = std::move(pending.front());
        pending.pop_front();
        if (reports && open.played)
            DialogueManagerBase::CheckDramaPoint(open.id);
        if (open.onHide)
            open.onHide();
    }
};

// The dialogue manager as a record of its calls.
struct RecordingDialogueManager : IDialogueManager {
    std::vector<std::string> calls;
    DialogueManager_Getter_Client getter;
    IDialogueManager_Getter& DialogueManager_Getter() override { return getter; }
    engine::Task<void> AddDialogueUnlock(std::string id, bool) override {
        calls.push_back("AddDialogueUnlock " + id);
        co_return;
    }
    engine::Task<void> SetMainProgress(int to, bool) override {
        calls.push_back("SetMainProgress " + std::to_string(to));
        co_return;
    }
    engine::Task<void> SetMainStoryProgress(int mapID, int progress, std::string id, bool) override {
        calls.push_back("SetMainStoryProgress " + std::to_string(mapID) + " " + std::to_string(progress) +
                        " " + id);
        co_return;
    }
};

// The story on the sample tables in local mode, with the UI root, the common widgets' popups and the
// story's own registered; island 0 has the layout a test gives it (none at first).
class StoryFixture : public player_test::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The story's report to the platform is the missions', which the story tests do not compose.
        UiServices::SetLobbyServices(std::make_shared<ui_test::QuietLobbyServices>());
        engine::FontLibrary::SetDefault(std::make_unique<engine::FixedWidthFont>());
        engine::AssetCatalogue::ResetMain();
        CoreSetup::Register();
        UiSetup::Register();
        WidgetsSetup::Register();
        station = &UiRoot::Build();
        // Taps reach the screens through the event system, as in the game.
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        StepFrame();
        StorySetup::Register();
        DialogueManagerBase::Reset();
    }
    void TearDown() override {
        APIManager::Reset();
        PlayerFixture::TearDown();
        engine::AssetCatalogue::ResetMain();
        engine::FontLibrary::Reset();
    }

    // Puts a script into the dialogue table: its start row (with the step), the rows, its end row.
    static void Script(const std::string& id, int step, std::vector<Row> rows,
                       const std::string& follow = "") {
        std::vector<DialogueData> script;
        rows.insert(rows.begin(), Row{"StartNode", id, std::to_string(step), "", "", {1}});
        rows.push_back(Row{"EndNode", follow, "", "", "", {}});
        for (size_t i = 0; i < rows.size(); ++i) {
            DialogueData data;
            data.Index = static_cast<int>(i);
            data.Type = rows[i].type;
            data.Parameter1 = rows[i].p1;
            data.Parameter2 = rows[i].p2;
            data.Pos = rows[i].pos;
            data.Dialogue = rows[i].dialogue;
            data.Nextindex = rows[i].next;
            if (data.Nextindex.empty() && data.Type != "EndNode")
                data.Nextindex = {static_cast<int>(i) + 1};
            script.push_back(std::move(data));
        }
        PutRow(TableManager::DialogueTable, id, std::move(script));
    }
    // A script of one line, for the scheduler.
    static void Dialogue(const std::string& id, int step) {
        Script(id, step, {Row{"Dialogue", "0", "", "L", "line", {}}});
    }

    // An island's layout: areas 1..areas, locked at first (each with `events` as its random dramas
    // and one random-drama point), buildings 1..buildings.
    static void Layout(int areas, int buildings, std::vector<std::string> events = {}, int island = Map) {
        MapData layout;
        layout.ID = island;
        for (int id = 1; id <= areas; ++id) {
            AreaSetting area;
            area.ID = id;
            area.AreaRank = eAreaRank::R1;
            area.RandomChooseEventIDList = events;
            layout.AreaSettings.Set(id, area);
            AreaPointSetting point;
            point.ID = 100 + id;
            point.AreaID = id;
            point.Pos = {static_cast<float>(id), 2.0f};
            point.AreaPointType = eAreaPointType::RandomDramaPoint;
            layout.AreaPointSettings.Set(point.ID, point);
        }
        for (int id = 1; id <= buildings; ++id) {
            BuildingSetting building;
            building.ID = id;
            building.AreaID = 1;
            layout.BuildingSettings.Set(id, building);
        }
        MapDataSystem::Instance().MapDatas.Set(island, layout);
    }
    static void Unlock(int areaID, eAreaState state = eAreaState::Unlock, int island = Map) {
        Save().Get_AreaValueStateData(island, areaID).ID = areaID;
        Save().Get_AreaValueStateData(island, areaID).State = state;
    }
    static MapValueStateData& Island(int island = Map) { return Save().Get_MapValueStateData(island); }
    static bool Read(const std::string& id) {
        const auto& list = Save().Get_PlayerInfoData().DialogueUnlcokList;
        return std::find(list.begin(), list.end(), id) != list.end();
    }
    static int Count(const std::string& id) {
        const auto& list = Save().Get_PlayerInfoData().DialogueUnlcokList;
        return static_cast<int>(std::count(list.begin(), list.end(), id));
    }

    UIStation* station = nullptr;
};

}  // namespace story_test
