/*
 * Shows what exploring one area takes and carries the exploration from the start button to the
 * server call. Show fills the texts directly, while the area picture and the material cells arrive
 * later and have to cope with the sheet having changed meanwhile. A start passes through
 * StartExplore, the assignment popup, DoExplore and Explore; a cancelled assignment brings this
 * sheet back, and a successful call closes it.
 */
#include "screens/character/PopupUI_AreaExploreInfo.h"

#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/StringTables.h"
#include "core/pool/PoolSystem.h"
#include "core/sound/SoundManager.h"
#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/tasks/RunOwned.h"
#include "island/base/api/IslandGameAPI.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "player/services/FailThenLobby.h"
#include "screens/character/CharacterLook.h"
#include "screens/character/MissionStart.h"
#include "screens/character/PopupUI_AssignCharacter.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"

namespace {

void Sound(eSound sound) {
    SoundManager::Instance().PlaySound(sound);
}

engine::TimeSpan ExploreTime(const AreaSetting& setting) {
    return engine::TimeSpan::FromDays(setting.UnlockDay) + engine::TimeSpan::FromHours(setting.UnlockHour) +
           engine::TimeSpan::FromMinutes(setting.UnlockMinute);
}

}  // namespace

std::string PopupUI_AreaExploreInfo::AreaName(int mapID, const AreaSetting& setting) {
    // The key is looked up first so that a missing text can fall back: area 12 of island 1 asks
    // for "AreaName_1_12".
    const std::string key = "AreaName_" + std::to_string(mapID) + "_" + std::to_string(setting.ID);
    if (StringTables::Find(StringTables::SelectedIndex(), "UI", key))
        return LocalizationManager::GetTranslation(LocalizationTable::UI, key);
    // A layout made after the texts: its own name, else the area's number.
    return setting.Name.empty() ? std::to_string(setting.ID) : setting.Name;
}

void PopupUI_AreaExploreInfo::Show(std::shared_ptr<IExploreArea> area, std::function<void()> close) {
    PopupUIBase::Show();
    // An empty action is replaced by one that does nothing, so CloseEvent holds something
    // callable.
    CloseEvent = close ? std::move(close) : [] {};
    area_ = std::move(area);
    if (!area_)
        return;
    const AreaSetting& setting = area_->Setting();
    CharacterLook::HuntIcon(ElementAreaInfo, PopupUI_AssignCharacter::HuntIconOf(area_->MapID(), setting.ID));
    engine::RunOwned(Lifetime(), [this] { return FillMaterials(); }).Forget();
    // The picture stays hidden until its sprite arrives, so an earlier area's picture is not shown
    // for this one.
    if (ImageArea) {
        ImageArea->GetGameObject().SetActive(false);
        // The callback holds its own reference to the image instead of the popup, and tests it
        // because the image may be gone by the time the atlas answers.
        engine::ObjRef<engine::ui::Image> image = ImageArea;
        AtlasStation::GetAreaUIAtlas(setting.ID, [image](const SpritePtr& sprite) {
            if (!image || !sprite)
                return;
            image->SetSprite(sprite);
            image->SetColor(engine::Color::White());
            image->GetGameObject().SetActive(true);
        });
    }
    if (TextAreaName)
        TextAreaName->SetText(LocalizationManager::GetTranslation(LocalizationTable::UI, "AreaExplore_Title",
                                                                  {AreaName(area_->MapID(), setting)}));
    if (ElementTime)
        ElementTime->SetData(ExploreTime(setting));
    if (ButtonStartWork)
        ButtonStartWork->SetData(setting.CostStamina);
}

engine::Task<void> PopupUI_AreaExploreInfo::FillMaterials() {
    // The number taken here marks this run as the latest. If run 4 is waiting for a cell when Show
    // starts run 5, run 4 wakes, sees 4 against 5, gives its cell back and ends, leaving the list
    // to run 5.
    const unsigned build = ++build_;
    materialsReady_ = false;
    // Cells return to the pool before the list is cleared; clearing first would lose the
    // references needed to return them.
    for (auto& cell : ElementNeedMaterialss)
        if (cell)
            PoolSystem::Recover(eBundle::ElementUI, cell.Get());
    ElementNeedMaterialss.clear();
    // A copy, because the loop below suspends and area_ may be replaced by another Show in the
    // meantime.
    const std::vector<ItemValueStateData> needs = area_->Setting().NeedItems;
    if (TextNeedTitle)
        TextNeedTitle->GetGameObject().SetActive(!needs.empty());
    for (const ItemValueStateData& need : needs) {
        TemplateCloneOption option;
        if (MaterialsGroup)
            option.Parent = &MaterialsGroup->GetGameObject().GetTransform();
        auto* cell = co_await PoolSystem::Get<ElementNeedMaterials>(eBundle::ElementUI,
                                                                    "ElementNeedMaterials", option);
        // The new cell is not in the list yet, so a later run cannot have recovered it; it has to
        // be returned here.
        if (build != build_) {
            PoolSystem::Recover(eBundle::ElementUI, cell);
            co_return;
        }
        cell->GetGameObject().GetTransform().SetLocalScale({0.6f, 0.6f, 0.6f});
        cell->SetData(need.ID, need.Cnt);
        ElementNeedMaterialss.emplace_back(cell);
    }
    // Reached only by a run that was not overtaken, so the flag means that the listed cells belong
    // to the current area.
    materialsReady_ = true;
}

void PopupUI_AreaExploreInfo::ClickStart() {
    if (!IsShow() || !area_)
        return;
    engine::RunOwned(Lifetime(), [this] { return StartExplore(); }).Forget();
}

engine::Task<void> PopupUI_AreaExploreInfo::StartExplore() {
    const int mapID = MapManager::NowMapID();
    // Copied for the same reason as the materials: it is still read after the popup has been
    // awaited.
    const AreaSetting setting = area_->Setting();
    if (SaveDataSystem::Instance().IsAllCharacterWorking(mapID)) {
        Sound(eSound::SE_Error);
        co_await MessageManager::Error_NoCharacterAssign();
        co_return;
    }
    if (!ItemManager::IsEnoughItem(mapID, setting.NeedItems)) {
        Sound(eSound::SE_Error);
        co_await MessageManager::Error_ItemNotEnough();
        co_return;
    }
    Sound(eSound::SE_Click1);
    // The sheet is hidden, not closed, so that the cancel action given below can bring it back
    // with ShowResume.
    TempHideAction();
    auto* assign = co_await UIStation::Instance().CallPopup<PopupUI_AssignCharacter>();
    assign->Show_AreaExplore(
        [this](int charID, int propsID, bool repeat) { DoExplore(charID, propsID, repeat); },
        setting.CostStamina, setting.Exp, ExploreTime(setting), mapID, setting.ID, [this] { ShowResume(); });
}

void PopupUI_AreaExploreInfo::DoExplore(int charID, int propsID, bool isRepeatApi) {
    engine::RunOwned(Lifetime(), [this, charID, propsID, isRepeatApi] {
        return Explore(charID, propsID, isRepeatApi);
    }).Forget();
}

engine::Task<void> PopupUI_AreaExploreInfo::Explore(int charID, int propsID, bool isRepeatApi) {
    // DoExplore is public and can be called before an area has been set.
    if (!area_)
        co_return;
    const int areaID = area_->Setting().ID;
    const ServerAPIResult result = co_await IslandGameAPI::AreaManager()->DoAreaExplore(
        MapManager::NowMapID(), areaID, charID, propsID, isRepeatApi);
    if (!result.IsSuccess) {
        // The retry repeats the same character and prop but passes true, which tells the area
        // manager that this request is a repeat.
        FailThenLobby(result, [this, charID, propsID] { DoExplore(charID, propsID, true); });
        co_return;
    }
    // The area is told only after the server has accepted, so a failed call leaves it as it was.
    area_->OnExploreStarted();
    Hide();
}

void PopupUI_AreaExploreInfo::ClickInfo() {
    if (IsShow())
        MissionStart::OpenTutorial(TutorialID);
}

void PopupUI_AreaExploreInfo::ClickX() {
    if (!IsShow())
        return;
    Sound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_AreaExploreInfo::Awake() {
    // Buttons absent from the layout are passed as null and skipped; the connections are kept in
    // clicks_ because a scoped connection ends when it is destroyed.
    auto bind = [this](engine::ui::Button* button, std::function<void()> action) {
        if (button != nullptr)
            clicks_.push_back(button->OnClick().Connect(std::move(action), Lifetime()));
    };
    bind(ButtonStartWork ? ButtonStartWork->ButtonThis() : nullptr, [this] { ClickStart(); });
    bind(ButtonInfo.Get(), [this] { ClickInfo(); });
    bind(ButtonX.Get(), [this] { ClickX(); });
}
