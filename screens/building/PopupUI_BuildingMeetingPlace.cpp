/*
 * Offers the festivals of a building's map in a list and a detail view, and starts the chosen one.
 * A row click runs SetupFestivalGroup, which sets the FestivalID that ClickMusic and DoMusic act
 * on. ClickMusic checks the conditions and opens the character assignment, whose callback leads
 * through DoMusic to RunFestival and the server. rowsGeneration_ and generation_ separately
 * discard outdated loads of rows and of materials. calling_ blocks a second request, and
 * PendingSongID keeps the song the same across repeats.
 */
#include "screens/building/PopupUI_BuildingMeetingPlace.h"

#include <string>
#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/assets/eBundle.h"
#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/services/ServiceSlot.h"
#include "core/sound/SoundManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "net/api/APIManager.h"
#include "player/items/ItemManager.h"
#include "player/services/PlayerServices.h"
#include "screens/building/IBuildingMapObjects.h"
#include "songs/SongLib.h"
#include "ui/popups/PopupLayout.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"
#include "widgets/popups/PopupCells.h"
#include "widgets/popups/PopupUI_ItemNotEnough.h"
#include "widgets/screen/services/IAssignCharacterScreens.h"

namespace {

// Gives an empty string for an ID without a table row.
std::string FestivalName(int festivalID) {
    const FestivalData* row = TableManager::FestivalTable.GetData(festivalID);
    return row != nullptr ? LocalizationManager::GetTranslation("Festival", row->Localname) : std::string();
}

}  // namespace

void PopupUI_BuildingMeetingPlace::Show(const BuildingRef& building, std::function<void()> callback) {
    OpenFor(building, std::move(callback));
    // A request that failed in an earlier opening leaves calling_ set and its song stored. Both
    // are cleared here, or ClickMusic would stay blocked.
    calling_ = false;
    PendingSongID.reset();
    const int rows = ++rowsGeneration_;
    engine::RunOwned(Lifetime(), [this, rows] { return SetupElement(rows); }).Forget();
    ShowFestivalGroup(false);
    // With -1 only FestivalID is reset, so ClickMusic does nothing until a row has been picked.
    SetupFestivalGroup(-1);
    BuildingPopupBase::ShowBuildingPicture(ImageBuilding, building.BuildingType);
}

// A festival of level 3 is locked at building level 2 and open from level 3 on. An unknown ID, or
// no open building, counts as locked.
bool PopupUI_BuildingMeetingPlace::IsUnlocked(int festivalID) const {
    const FestivalData* row = TableManager::FestivalTable.GetData(festivalID);
    return row != nullptr && Building() && Building()->Level() >= row->Level;
}

// The rows are pooled and may be used again elsewhere. Their countdown listening and the click
// handler, which captures this popup, have to be removed before they go back.
void PopupUI_BuildingMeetingPlace::GiveRowsBack() {
    for (auto& row : ElementBuildingMeetingPlaces) {
        if (!row)
            continue;
        row->StopListening();
        row->onClick = nullptr;
        PopupCells::Give(row.Get());
    }
    ElementBuildingMeetingPlaces.clear();
}

// Builds the festival rows one at a time. rowsReady_ stays false from the start of the refill
// until every row is in place, and an outdated run ends without setting it.
engine::Task<void> PopupUI_BuildingMeetingPlace::SetupElement(int generation) {
    GiveRowsBack();
    rowsReady_ = false;
    if (!Building())
        co_return;
    // Copied, because the coroutine waits between rows and each one must be set up for the same
    // building.
    const BuildingRef building = *Building();
    // Every festival of the island in table order, the locked ones too.
    FestivalIDs = TableManager::FestivalTable.GetListID_MapID(building.MapID);
    engine::RectTransform* content = ScrollViewMeetingPlace ? ScrollViewMeetingPlace->Content() : nullptr;
    for (const int id : FestivalIDs) {
        auto* row = co_await PopupCells::Take<ElementBuildingMeetingPlace>(
            ElementBuildingMeetingPlace::TemplateName, content);
        if (generation != rowsGeneration_) {
            // A newer opening owns the list now. This row has no handler and is not listening yet,
            // so it can go straight back to the pool.
            PopupCells::Give(row);
            co_return;
        }
        row->SetData(id, building);
        // Opens the detail view for the row's festival. The handler captures this popup and stays
        // on the row until GiveRowsBack clears it.
        row->onClick = [this](int festivalID) {
            ShowFestivalGroup(true);
            SetupFestivalGroup(festivalID);
        };
        row->Listen(building.MapID);
        ElementBuildingMeetingPlaces.emplace_back(row);
    }
    // The arrows are useful only with at least two unlocked festivals to move between; locked ones
    // are listed but not counted.
    int unlocked = 0;
    for (const int id : FestivalIDs)
        unlocked += IsUnlocked(id) ? 1 : 0;
    if (ButtonNextFestival)
        ButtonNextFestival->GetGameObject().SetActive(unlocked > 1);
    if (ButtonPrevFestival)
        ButtonPrevFestival->GetGameObject().SetActive(unlocked > 1);
    rowsReady_ = true;
}

void PopupUI_BuildingMeetingPlace::Hide() {
    // Pooled rows are not kept up to date by the countdown while the popup is away.
    for (auto& row : ElementBuildingMeetingPlaces)
        if (row)
            row->StopListening();
    // The rows stay in ElementBuildingMeetingPlaces after closing. The next SetupElement gives
    // them back to the pool.
    BuildingPopupBase::Hide();
}

// The list and the detail view occupy the same area, so exactly one of them is switched on at a
// time.
void PopupUI_BuildingMeetingPlace::ShowFestivalGroup(bool show) {
    if (ObjectFestivalGroup)
        ObjectFestivalGroup->SetActive(show);
    if (ObjectListGroup)
        ObjectListGroup->SetActive(!show);
}

// Fills the detail view for one festival and makes it the current one. For -1 or an unknown ID it
// stops after storing FestivalID, leaving the texts, NeedItems and NowIndex as they were.
void PopupUI_BuildingMeetingPlace::SetupFestivalGroup(int festivalID) {
    FestivalID = festivalID;
    const FestivalData* row = TableManager::FestivalTable.GetData(festivalID);
    if (festivalID == -1 || row == nullptr)
        return;
    // NowIndex is the festival's position in FestivalIDs, from which the arrow buttons step. It is
    // -1 if the ID is not in the list.
    NowIndex = -1;
    for (size_t i = 0; i < FestivalIDs.size(); ++i)
        if (FestivalIDs[i] == festivalID) {
            NowIndex = static_cast<int>(i);
            break;
        }
    if (TextFestivalName)
        TextFestivalName->SetText(FestivalName(festivalID));
    if (ImageFestival) {
        // The coroutine holds its own reference to the image and tests it after the wait, since
        // the image may be gone by then. Without a sprite, the picture and its colour stay
        // unchanged.
        engine::ObjRef<engine::ui::Image> image = ImageFestival;
        engine::RunOwned(Lifetime(), [image, festivalID]() -> engine::Task<void> {
            SpritePtr sprite = co_await AtlasStation::GetFestivalAtlas(festivalID);
            if (image && sprite) {
                image->SetSprite(sprite);
                image->SetColor(engine::Color::White());
            }
        }).Forget();
    }
    // Collects up to three materials; an item ID of -1 marks an unused slot. IDs 10, -1 and 12
    // give a list of two entries. ClickMusic checks the same list before starting.
    NeedItems.clear();
    for (const auto& [id, count] :
         {std::pair{row->Item1_Id, row->Item1_Count}, std::pair{row->Item2_Id, row->Item2_Count},
          std::pair{row->Item3_Id, row->Item3_Count}})
        if (id != -1)
            NeedItems.emplace_back(id, count);
    // Raising the counter makes a material load still running for the festival shown before
    // outdated.
    const int generation = ++generation_;
    engine::RunOwned(Lifetime(), [this, generation] { return SetupNeedItems(generation); }).Forget();
    const int seconds = row->BuffSeconds();
    if (TextFestivalEffectTime)
        TextFestivalEffectTime->SetText(LocalizationManager::GetTranslation(
            LocalizationTable::UI, "FestivalEffectTime", {LocalizationGameManager::GetTimeFormat(seconds)}));
    if (TextFestivalEffect)
        TextFestivalEffect->SetText(LocalizationGameManager::GetFestivalEffectLocalString(festivalID));
    if (TextStamina)
        TextStamina->SetText(LocalizationManager::GetCountTranslation(
            LocalizationTable::UI, "BuildingStart_CostStamina", row->Coststamina));
}

engine::Task<void> PopupUI_BuildingMeetingPlace::SetupNeedItems(int generation) {
    // The predicate turns false as soon as another festival is selected, which tells Refill that
    // its result is no longer wanted.
    co_await ElementNeedMaterials::Refill(ElementNeedMaterialss, NeedItems, RectMaterialsGroup.Get(), 0.6f,
                                          [this, generation] { return generation == generation_; });
}

// Steps forward in table order. If the next festival is locked it goes to the first entry: with
// four festivals of which the first two are unlocked, the order is 0, 1, 0.
void PopupUI_BuildingMeetingPlace::ClickNextFestival() {
    if (!IsShow() || FestivalIDs.empty())
        return;
    NowIndex = (NowIndex + 1) % static_cast<int>(FestivalIDs.size());
    if (!IsUnlocked(FestivalIDs[static_cast<size_t>(NowIndex)]))
        NowIndex = 0;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    SetupFestivalGroup(FestivalIDs[static_cast<size_t>(NowIndex)]);
}

void PopupUI_BuildingMeetingPlace::ClickPrevFestival() {
    if (!IsShow() || FestivalIDs.empty())
        return;
    const int count = static_cast<int>(FestivalIDs.size());
    // At most one round: a list without an unlocked festival keeps the one shown.
    for (int step = 0; step < count; ++step) {
        // The remainder of a negative number is negative in C++, so the count is added and the
        // remainder taken again. With four festivals and index 0, the first step gives -1, then 3,
        // and the following steps give 2 and 1. The last step returns to the festival shown.
        const int index = ((NowIndex - 1 - step) % count + count) % count;
        if (IsUnlocked(FestivalIDs[static_cast<size_t>(index)])) {
            NowIndex = index;
            SoundManager::Instance().PlaySound(eSound::SE_Click1);
            SetupFestivalGroup(FestivalIDs[static_cast<size_t>(NowIndex)]);
            return;
        }
    }
}

// Returning to the list also resets FestivalID, so no festival stays selected behind it.
void PopupUI_BuildingMeetingPlace::ClickBackFestival() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    ShowFestivalGroup(false);
    SetupFestivalGroup(-1);
}

void PopupUI_BuildingMeetingPlace::ClickUpgrade() {
    if (!IsShow() || !Building())
        return;
    // A festival waiting for its challenge blocks the upgrade. The check comes before the shared
    // upgrade handling, which is not reached in that case.
    if (Building()->Record().SubState == eBuilding_SubState::WaitChallenge) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        MessageManager::Error_HasFestivalChallenge().Forget();
        return;
    }
    BuildingPopupBase::ClickUpgrade();
}

// Checks everything that can prevent a festival and reports only the first obstacle, in the order
// below. Nothing is sent from here: the request follows when the assignment screen calls DoMusic
// with the chosen character.
void PopupUI_BuildingMeetingPlace::ClickMusic() {
    if (!IsShow() || !Building() || FestivalID == -1 || calling_)
        return;
    const BuildingValueStateData& record = Building()->Record();
    const int mapID = Building()->MapID;
    // Plays the error sound and lets the message run on its own. The message task is created in
    // the branch that refuses, so no other message is started.
    auto refuse = [](engine::Task<void> message) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        message.Forget();
    };
    if (record.SubState == eBuilding_SubState::WaitChallenge)
        return refuse(MessageManager::Error_HasFestivalChallenge());
    if (record.State != eBuildingState::Idle)
        return refuse(MessageManager::Error_BuildingUpgrading());
    if (PlayerServices::Missions()->IsFestivalWorking(mapID))
        return refuse(MessageManager::Error_FestivalStillWorking());
    if (SaveDataSystem::Instance().IsAllCharacterWorking(mapID))
        return refuse(MessageManager::Error_NoCharacterAssign());
    if (!ItemManager::IsEnoughItem(mapID, NeedItems)) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        // The needed items are copied into the task, since NeedItems may be refilled for another
        // festival while the shortage popup is loading.
        engine::RunOwned(Lifetime(), [needs = NeedItems]() -> engine::Task<void> {
            PopupUI_ItemNotEnough* shortage =
                co_await UIStation::Instance().CallPopup<PopupUI_ItemNotEnough>();
            shortage->Show(needs, true, nullptr);
        }).Forget();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    const FestivalData* row = TableManager::FestivalTable.GetData(FestivalID);
    IAssignCharacterScreens::WorkOffer offer;
    offer.MapID = mapID;
    offer.PlaceID = Building()->BuildingID;
    // Without a table row the offer carries no stamina cost and no experience.
    offer.CostStamina = row != nullptr ? row->Coststamina : 0;
    offer.AddExp = row != nullptr ? row->Addexp : 0;
    offer.WorkDialogueType = 3;
    // This popup steps aside before the assignment screen opens; the last callback passed below
    // brings it back through ShowResume.
    TempHideAction();
    AssignCharacterScreens::Get()->Show_Festival(
        offer, FestivalID,
        [this](int charID, int propsID, bool isRepeatApi) { DoMusic(charID, propsID, isRepeatApi); },
        [this] { ShowResume(); });
}

void PopupUI_BuildingMeetingPlace::DoMusic(int charID, int propsID, bool isRepeatApi) {
    // While a request is open, only its repeat gets through. A second start would otherwise send
    // the festival twice.
    if (!Building() || FestivalID == -1 || (calling_ && !isRepeatApi))
        return;
    calling_ = true;
    // The song is drawn once; the repeat of a timed-out request sends the same one.
    if (!isRepeatApi || !PendingSongID)
        PendingSongID = SongLib::GetChallengeSong(-1, 2);
    // Every value of the request is captured now, so selecting another festival while it runs does
    // not change what is sent.
    engine::RunOwned(Lifetime(), [this, building = *Building(), festivalID = FestivalID, charID, propsID,
                                  songID = *PendingSongID, isRepeatApi] {
        return RunFestival(building, festivalID, charID, propsID, songID, isRepeatApi);
    }).Forget();
}

// Sends the request and ends the flow on success. All parameters are held by value, because the
// popup's building and festival may change during the wait.
engine::Task<void> PopupUI_BuildingMeetingPlace::RunFestival(BuildingRef building, int festivalID, int charID,
                                                             int propsID, int songID, bool isRepeatApi) {
    std::shared_ptr<IFestivalManager> festivals = APIManager::GameAPI().FestivalManager;
    if (!festivals)
        ServiceSlotBase::FailUnfilled("GameAPI.FestivalManager");
    const ServerAPIResult result = co_await festivals->DoFestival(
        building.MapID, building.BuildingID, festivalID, charID, propsID, songID, isRepeatApi);
    if (!result.IsSuccess) {
        // The retry uses the same character and props. calling_ and PendingSongID are left as they
        // are, so a new start stays blocked and the repeat finds the song it has to send again.
        Fail(result, [this, charID, propsID] { DoMusic(charID, propsID, true); });
        co_return;
    }
    // Only a success releases the guard and drops the song; the next festival then draws a new
    // one.
    calling_ = false;
    PendingSongID.reset();
    // The preparation is a work of one song challenge: its progress opens on it.
    BuildingMapObjects::Get()->ShowFestivalProgress(building, charID);
    Hide();
}

// Connects the popup's own buttons in addition to the base's Awake. A button the template has not
// set is skipped, and clicks_ holds the connections.
void PopupUI_BuildingMeetingPlace::Awake() {
    BuildingPopupBase::Awake();
    if (ButtonStartWork)
        clicks_.push_back(ButtonStartWork->OnClick().Connect([this] { ClickMusic(); }, Lifetime()));
    if (ButtonNextFestival)
        clicks_.push_back(ButtonNextFestival->OnClick().Connect([this] { ClickNextFestival(); }, Lifetime()));
    if (ButtonPrevFestival)
        clicks_.push_back(ButtonPrevFestival->OnClick().Connect([this] { ClickPrevFestival(); }, Lifetime()));
    if (ButtonBackFestival)
        clicks_.push_back(ButtonBackFestival->OnClick().Connect([this] { ClickBackFestival(); }, Lifetime()));
}

void PopupUI_BuildingMeetingPlace::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_BuildingMeetingPlace",
        [](engine::GameObject& root) {
            auto& popup = root.AddComponent<PopupUI_BuildingMeetingPlace>();
            const engine::Vector2 size{1500.0f, 900.0f};
            engine::GameObject& group = BuildFrame(root, popup, size);
            // The list and detail groups have the same size and position and lie over each other;
            // ShowFestivalGroup decides which is seen.
            engine::GameObject& list = engine::GameObject::CreateUI("ObjectListGroup", &group);
            list.GetRectTransform()->SetSizeDelta({1400.0f, 700.0f});
            list.GetRectTransform()->SetAnchoredPosition({0.0f, -60.0f});
            popup.ImageBuilding = PopupLayout::Box(list, "ImageBuilding", {-480.0f, 100.0f}, {384.0f, 240.0f},
                                                   {1.0f, 1.0f, 1.0f, 0.0f});
            // The festival rows, as many as the island has, in a list that scrolls.
            engine::ui::ScrollRect& scroll =
                PopupLayout::ScrollGrid(list, "ScrollViewMeetingPlace", {240.0f, 20.0f}, {880.0f, 600.0f}, 1,
                                        {840.0f, 170.0f}, {0.0f, 18.0f});
            if (auto* rows = scroll.Content()->GetGameObject().GetComponent<engine::ui::GridLayoutGroup>())
                rows->SetPadding({0.0f, 0.0f, 12.0f, 12.0f});
            popup.ScrollViewMeetingPlace = &scroll;
            popup.ObjectListGroup = &list;
            engine::GameObject& detail = engine::GameObject::CreateUI("ObjectFestivalGroup", &group);
            detail.GetRectTransform()->SetSizeDelta({1400.0f, 700.0f});
            detail.GetRectTransform()->SetAnchoredPosition({0.0f, -60.0f});
            PopupLayout::Box(detail, "DetailBack", {0.0f, 0.0f}, {1400.0f, 700.0f},
                             {0.07f, 0.09f, 0.15f, 0.92f});
            // Transparent until a sprite has loaded; SetupFestivalGroup then sets the colour to
            // white.
            popup.ImageFestival = PopupLayout::Box(detail, "ImageFestival", {-380.0f, 140.0f},
                                                   {480.0f, 240.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
            popup.TextFestivalName = PopupLayout::Label(detail, "TextFestivalName", {300.0f, 250.0f},
                                                        {700.0f, 60.0f}, 42, PopupLayout::TitleColor);
            popup.TextFestivalEffect =
                PopupLayout::Label(detail, "TextFestivalEffect", {300.0f, 150.0f}, {700.0f, 120.0f}, 30);
            popup.TextFestivalEffectTime =
                PopupLayout::Label(detail, "TextFestivalEffectTime", {300.0f, 50.0f}, {700.0f, 50.0f}, 30,
                                   {0.55f, 1.0f, 0.55f, 1.0f});
            engine::GameObject& materials = engine::GameObject::CreateUI("RectMaterialsGroup", &detail);
            materials.GetRectTransform()->SetAnchoredPosition({0.0f, -110.0f});
            materials.GetRectTransform()->SetSizeDelta({1000.0f, 150.0f});
            auto& line = materials.AddComponent<engine::ui::HorizontalLayoutGroup>();
            line.SetSpacing(10.0f);
            line.SetChildAlignment(engine::TextAnchor::MiddleCenter);
            popup.RectMaterialsGroup = materials.GetRectTransform();
            popup.ButtonStartWork = PopupLayout::TextButton(detail, "ButtonStartWork", {300.0f, -270.0f},
                                                            {420.0f, 110.0f}, PopupLayout::ConfirmColor, "");
            if (engine::GameObject* caption = popup.ButtonStartWork->GetGameObject().FindChild("Text")) {
                // The start button has no fixed caption. Its own text object serves as
                // TextStamina, so SetupFestivalGroup writes the stamina cost on the button.
                popup.TextStamina = caption->GetComponent<engine::ui::Text>();
                popup.TextStamina->SetFontSize(34);
            }
            popup.ButtonBackFestival =
                PopupLayout::CaptionButton(detail, "ButtonBackFestival", {-300.0f, -270.0f}, {300.0f, 110.0f},
                                           PopupLayout::CancelColor, "UI", "Back");
            // The arrows stand at 650 to either side and are 80 wide, so they end at 690, just
            // inside the detail view's half width of 700.
            popup.ButtonPrevFestival =
                PopupLayout::TextButton(detail, "ButtonPrevFestival", {-650.0f, 140.0f}, {80.0f, 120.0f},
                                        PopupLayout::CancelColor, "<");
            popup.ButtonNextFestival =
                PopupLayout::TextButton(detail, "ButtonNextFestival", {650.0f, 140.0f}, {80.0f, 120.0f},
                                        PopupLayout::CancelColor, ">");
            popup.ObjectFestivalGroup = &detail;
        });
}
