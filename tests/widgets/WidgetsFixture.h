#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/localization/GameTextSources.h"
#include "core/settings/PreferenceSystem.h"
#include "data/tables/manager/TableManager.h"
#include "data/tables/texts/GameTextTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/player/TestRows.h"
#include "tests/ui/popups/PopupsFixture.h"
#include "widgets/services/WidgetServices.h"
#include "widgets/templates/CellTemplates.h"

namespace widgets_test {

// Counts and count events that a test sets and raises.
class FakeInventory : public IWidgetInventory {
public:
    int mapID = 0;
    std::map<std::pair<int, int>, int> counts;  // (island, item) → count
    std::map<int, int> preview;
    int money = 0;
    // Change raises itemCount; a test that needs the other three events invokes them itself, after
    // setting money or preview.
    engine::Event<int, int, int> itemCount;
    engine::Event<int> moneyCount;
    engine::Event<int, int> itemCountFake;
    engine::Event<int> moneyCountFake;

    int NowMapID() override { return mapID; }
    // A pair that was never set counts as 0, and asking for it does not add it to the map.
    int GetItemCount(int map, int itemID) override {
        auto found = counts.find({map, itemID});
        return found != counts.end() ? found->second : 0;
    }
    int MoneyCount() override { return money; }
    // Unlike GetItemCount, this adds a 0 entry to preview for an id that was not there.
    int GetFakeItemCount(int itemID) override { return preview[itemID]; }
    engine::Connection OnItemCountChange(std::function<void(int, int, int)> listener) override {
        return itemCount.Connect(std::move(listener));
    }
    engine::Connection OnMoneyCountChange(std::function<void(int)> listener) override {
        return moneyCount.Connect(std::move(listener));
    }
    engine::Connection OnItemCountChange_Fake(std::function<void(int, int)> listener) override {
        return itemCountFake.Connect(std::move(listener));
    }
    engine::Connection OnMoneyCountChange_Fake(std::function<void(int)> listener) override {
        return moneyCountFake.Connect(std::move(listener));
    }

    // Stores the count and raises the island's event, as the inventory does.
    void Change(int map, int itemID, int count) {
        // Stored before the event is raised, so a listener that reads the count back gets the new
        // value.
        counts[{map, itemID}] = count;
        itemCount.Invoke(map, itemID, count);
    }
};

// Equipment keyed by id alone: the island passed to the lookups is ignored, and names and effects
// are strings built from the arguments, so a test can tell which values a widget passed.
class FakeEquipment : public IWidgetEquipment {
public:
    std::map<std::string, EquipageValueStateData> records;
    std::map<std::string, int> wearers;

    // Owning the same id again replaces its whole record, and level falls back to 0 when it is
    // left out.
    void Own(const std::string& id, int itemID, int quality, int level = 0) {
        EquipageValueStateData record(id);
        record.ItemID = itemID;
        record.Quality = quality;
        record.Level = level;
        records[id] = record;
    }
    EquipageValueStateData GetEquipageValueStateData(int /*mapID*/, const std::string& id) override {
        auto found = records.find(id);
        // An unknown id gives a record that carries just the id, not an error.
        return found != records.end() ? found->second : EquipageValueStateData(id);
    }
    std::string GetEquipageLocalName(int /*mapID*/, const std::string& id, int level) override {
        // Level 2 of "a" gives "name:a+2", while level 0 gives plain "name:a".
        return "name:" + id + (level >= 1 ? "+" + std::to_string(level) : "");
    }
    std::string GetAttributeEffectLocalString(int itemID, int quality, int level) override {
        return "effect:" + std::to_string(itemID) + "/" + std::to_string(quality) + "/" +
               std::to_string(level);
    }
    bool CheckHasCharacterEquipage(const std::string& id, int /*charID*/) override {
        // The character is ignored: an id worn by anyone counts as worn.
        return wearers.contains(id);
    }
    int CharacterOnEquip(const std::string& id) override {
        auto found = wearers.find(id);
        // -1 means that nobody wears it.
        return found != wearers.end() ? found->second : -1;
    }
};

// Sprites named after what was asked ("item:<id>", "item:<id>:<count>", "head:<id>"). Held lookups
// wait until the test delivers them, in any order.
class FakeIcons : public IWidgetIcons {
public:
    // Read when a lookup starts, so clearing it later does not answer the lookups already in
    // pending.
    bool hold = false;
    std::vector<std::pair<std::string, engine::TaskCompletionSource<SpritePtr>>> pending;

    static SpritePtr Named(const std::string& name) {
        // A new sprite is made for each call, so tests compare names, not pointers.
        return std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 1, 1},
                                                engine::Vector2{0.5f, 0.5f}, 100.0f, engine::SpriteBorder{},
                                                name);
    }
    engine::Task<SpritePtr> ItemIcon(int itemID) override { return Lookup("item:" + std::to_string(itemID)); }
    engine::Task<SpritePtr> ItemIcon(int itemID, int itemCount) override {
        // For these two ids the count is the id of a portrait: item 3 with count 4 becomes
        // "player:4", and other ids drop the count.
        if (itemID == 3 || itemID == 9)
            return Lookup((itemID == 3 ? "player:" : "head:") + std::to_string(itemCount));
        return ItemIcon(itemID);
    }
    engine::Task<SpritePtr> CharacterHead(int charID) override {
        return Lookup("head:" + std::to_string(charID));
    }
    // The index is the order of asking and must be below pending.size(). Entries stay in the list
    // after delivery, so the other indexes keep their meaning.
    void Deliver(size_t index) { pending[index].second.SetResult(Named(pending[index].first)); }

private:
    engine::Task<SpritePtr> Lookup(std::string name) {
        engine::TaskCompletionSource<SpritePtr> source;
        if (hold) {
            // Deliver completes this stored copy, so it relies on the copy sharing its task with
            // the source whose task is returned below.
            pending.emplace_back(name, source);
            return source.Task();
        }
        source.SetResult(Named(name));
        return source.Task();
    }
};

// Opens nothing; it notes the calls in order, with a prefix that tells which of the three was
// made.
class FakeInfoPopups : public IItemInfoPopups {
public:
    std::vector<std::string> opened;
    void ShowItemInfoState(int itemID) override { opened.push_back("state:" + std::to_string(itemID)); }
    void ShowItemInfo(int itemID) override { opened.push_back("item:" + std::to_string(itemID)); }
    void ShowEquipageInfo(const std::string& id) override { opened.push_back("equipage:" + id); }
};

// The sample tables, English texts, the cell templates and fake services, with a canvas to put
// cells on.
class WidgetsFixture : public popups_test::PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        // A failure here ends SetUp early, and GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(TableManager::Init());
        GameTextTables::Register();
        CellTemplates::Register();
        WidgetServices::SetInventory(inventory);
        WidgetServices::SetEquipment(equipment);
        WidgetServices::SetIcons(icons);
        WidgetServices::SetInfoPopups(popups);
        engine::GameObject& canvas = engine::GameObject::CreateUI("TestCanvas");
        canvas.AddComponent<engine::ui::Canvas>().SetRenderMode(
            engine::ui::Canvas::RenderMode::ScreenSpaceOverlay);
        auto& scaler = canvas.AddComponent<engine::ui::CanvasScaler>();
        scaler.SetMode(engine::ui::CanvasScaler::Mode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1920.0f, 1080.0f});
        canvas_ = &canvas;
        StepFrame();
    }
    void TearDown() override {
        WidgetServices::EmptySlots();
        // Detaches the game texts that SetUp registered, so the next test does not start with
        // them.
        GameTextSources::SetTables(nullptr);
        PopupsFixture::TearDown();
    }

    // Valid once SetUp has created the canvas; before that the pointer is null.
    engine::GameObject& Canvas() { return *canvas_; }
    // The row is filed under its own Id, so that field must be set first.
    static void PutItemRow(const ItemData& row) { player_test::PutRow(TableManager::ItemTable, row.Id, row); }

    // A clone of a cell template on the canvas, or null.
    template <typename T>
    T* Make(const char* templateName) {
        return engine::Templates::InstantiateAs<T>(CellTemplates::Group, templateName, canvas_);
    }
    // A null image and an image without a sprite both read as "(none)", so a comparison fails with
    // a message instead of crashing.
    static std::string SpriteName(const engine::ui::Image* image) {
        return image != nullptr && image->GetSprite() ? image->GetSprite()->Name() : std::string("(none)");
    }
    // An overload with this name hides the base class's table lookup, which the using declaration
    // below brings back.
    static std::string Text(const engine::ObjRef<engine::ui::Text>& label) {
        return label ? label->GetText() : std::string("(no label)");
    }
    using PopupsFixture::Text;

    // GoogleTest builds a new fixture object for each test, so the fakes start out empty every
    // time.
    std::shared_ptr<FakeInventory> inventory = std::make_shared<FakeInventory>();
    std::shared_ptr<FakeEquipment> equipment = std::make_shared<FakeEquipment>();
    std::shared_ptr<FakeIcons> icons = std::make_shared<FakeIcons>();
    std::shared_ptr<FakeInfoPopups> popups = std::make_shared<FakeInfoPopups>();

private:
    engine::GameObject* canvas_ = nullptr;
};

}  // namespace widgets_test
