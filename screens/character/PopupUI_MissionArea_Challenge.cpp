/*
 * Presents a challenge mission, lets the player choose a character for it and sends the start
 * request. The Show methods go through Open, which resets what the last mission left, and then
 * fill the widgets from the marker. A press of start leads through StartMission to the assignment
 * popup, which calls back into DoMission; Mission then sends the request for the marker's kind and
 * DoMission_End moves on to the progress popup. Two members tie the asynchronous steps together:
 * show_ exposes a load that belongs to an earlier opening, and startSongs_ holds the drawn songs
 * until the start succeeds or the popup is opened anew.
 */
#include "screens/character/PopupUI_MissionArea_Challenge.h"

#include <string>
#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/tasks/RunOwned.h"
#include "missions/api/MissionsGameAPI.h"
#include "missions/hunts/HuntAreaManagerBase.h"
#include "player/map/MapManager.h"
#include "player/services/FailThenLobby.h"
#include "player/work/CharacterWorkManager.h"
#include "screens/character/MissionStart.h"
#include "screens/character/PopupUI_AssignCharacter.h"
#include "songs/SongLib.h"
#include "ui/station/UIStation.h"
#include "widgets/frames/SearchPointPicture.h"

namespace {

void Sound(eSound sound) {
    SoundManager::Instance().PlaySound(sound);
}

// The conversion comes before the day is taken, so the date can differ from the UTC one: 23:00 UTC
// on 1 May reads as 2 May on a device two hours ahead.
std::string ShortDate(engine::DateTime utc) {
    const engine::DateTime local = utc.ToLocalTime();
    return LocalizationGameManager::GetDateString(local.Year(), local.Month(), local.Day());
}

// The tint turns white only with a real sprite, so an image that began transparent stays invisible
// when its load brings nothing.
void Picture(const engine::ObjRef<engine::ui::Image>& target, const SpritePtr& sprite) {
    if (!target)
        return;
    target->SetSprite(sprite);
    if (sprite)
        target->SetColor(engine::Color::White());
}

}  // namespace

std::string PopupUI_MissionArea_Challenge::EventDateText(const std::string& label, engine::DateTime startUtc,
                                                         engine::DateTime endUtc) {
    return label + "\n" + ShortDate(startUtc) + " ~ " + ShortDate(endUtc);
}

// Shared first step of every Show method. It accepts a null marker, so the callers test marker_
// before they fill in anything.
void PopupUI_MissionArea_Challenge::Open(std::shared_ptr<IMissionMarker> marker,
                                         std::function<void()> callback) {
    CloseEvent = std::move(callback);
    PopupUIBase::Show();
    // Marks loads started by an earlier opening as outdated; ActivityTie compares against this
    // number.
    ++show_;
    marker_ = std::move(marker);
    // Songs drawn for the previous mission must not be sent for this one.
    startSongs_.clear();
    MissionType = 1;
    if (ImageTitleBg)
        ImageTitleBg->SetColor(engine::Color::White());
    if (AvatarGroup)
        AvatarGroup->SetActive(false);
    if (CharacterGroup)
        CharacterGroup->SetActive(false);
    if (TextEventDate)
        TextEventDate->SetText("");
}

void PopupUI_MissionArea_Challenge::Show_MissionPoint(std::shared_ptr<IMissionMarker> marker,
                                                      std::function<void()> callback) {
    Open(std::move(marker), std::move(callback));
    if (!marker_)
        return;
    UISet_HuntAreaSetting();
    if (ButtonStartWork)
        ButtonStartWork->SetData(marker_->MissionValueStateData().CostSta);
    SetRewardItems();
}

// A game task looks the same as a mission point here; the two part only in DoMission and Mission,
// by the marker's kind.
void PopupUI_MissionArea_Challenge::Show_GameTask(std::shared_ptr<IMissionMarker> marker,
                                                  std::function<void()> callback) {
    Show_MissionPoint(std::move(marker), std::move(callback));
}

void PopupUI_MissionArea_Challenge::Show_ActivityTask(std::shared_ptr<IMissionMarker> marker,
                                                      std::function<void()> callback) {
    Open(std::move(marker), std::move(callback));
    if (!marker_)
        return;
    if (ImageTitleBg)
        ImageTitleBg->SetColor(ColorActivityTask);
    UISet_HuntAreaSetting();
    const std::string& id = marker_->MissionValueStateData().ID;
    // A task without a day limit keeps the empty date text that Open has set.
    if (!TableManager::ActivityTaskTable.IsUnlimitDay(id) && TextEventDate)
        TextEventDate->SetText(
            EventDateText(LocalizationManager::GetTranslation(LocalizationTable::UI, "EventDate"),
                          TableManager::ActivityTaskTable.StartTime_UTC(id),
                          TableManager::ActivityTaskTable.EndTime_UTC(id)));
    engine::RunOwned(Lifetime(), [this] { return ActivityTie(); }).Forget();
}

// Shows the head the task is tied to, then fills in the cost and rewards. Limit 2 loads a player
// head and limit 1 a character head; with another limit or no table row nothing is awaited and the
// fill follows at once.
engine::Task<void> PopupUI_MissionArea_Challenge::ActivityTie() {
    // If this run starts at 4 and the popup is opened again during the load, show_ is 5 when it
    // resumes, and the late head and rewards are dropped.
    const unsigned show = show_;
    const ActivityTaskData* row =
        TableManager::ActivityTaskTable.GetData(marker_->MissionValueStateData().ID);
    const int limit = row != nullptr ? row->Limit : 0;
    if (limit == 2) {
        if (AvatarGroup)
            AvatarGroup->SetActive(true);
        // The row is read before the wait and not touched after it.
        SpritePtr head = co_await AtlasStation::GetPlayerHeadAtlas(row->Limitid);
        if (show == show_)
            Picture(ImageAvatar, head);
    } else if (limit == 1) {
        if (CharacterGroup)
            CharacterGroup->SetActive(true);
        SpritePtr head = co_await AtlasStation::GetCharacterHeadAtlas(row->Limitid);
        if (show == show_)
            Picture(ImageCharacter, head);
    }
    // The wait may have outlived this opening, so both the number and the marker are tested again
    // before use.
    if (show != show_ || !marker_)
        co_return;
    if (ButtonStartWork)
        ButtonStartWork->SetData(marker_->MissionValueStateData().CostSta);
    SetRewardItems();
}

// Dereferences marker_ without a test; the Show methods return early when it is null.
void PopupUI_MissionArea_Challenge::UISet_HuntAreaSetting() {
    const HuntAreaSetting& setting = marker_->HuntAreaSetting();
    const MissionValueStateData& record = marker_->MissionValueStateData();
    if (ImageTitlePicture) {
        // Hidden until the load answers, so the previous area's picture is not seen under the new
        // title.
        ImageTitlePicture->SetEnabled(false);
        // The callback holds its own reference to the image instead of the popup and tests it,
        // since the load may end after the image is gone.
        engine::ObjRef<engine::ui::Image> image = ImageTitlePicture;
        // The picture's key joins map and area: area 12 on map 3 gives "3_12".
        AtlasStation::GetHuntAreaBgAtlas(
            std::to_string(MapManager::NowMapID()) + "_" + std::to_string(setting.AreaID),
            [image](const SpritePtr& sprite) {
                if (!image)
                    return;
                image->SetEnabled(true);
                Picture(image, sprite);
            });
    }
    MissionAdvantageAttribute(MissionStart::AdvantageOf(record, setting));
    if (TextPointCount)
        TextPointCount->SetText(std::to_string(record.PointDatas.size()));
    // Stays hidden until the target's picture load has finished, and for good when the mission has
    // no points.
    if (MainTarget)
        MainTarget->SetActive(false);
    if (!record.PointDatas.empty()) {
        const int target = record.PointDatas.back().ID;
        if (TextTargetName)
            TextTargetName->SetText(LocalizationGameManager::GetSearchPointName(target));
        engine::ObjRef<engine::GameObject> group = MainTarget;
        engine::ObjRef<engine::ui::Image> image = ImageMainTarget;
        engine::RunOwned(Lifetime(), [group, image, target]() -> engine::Task<void> {
            const SpritePtr sprite = co_await SearchPointPicture::Load(target);
            if (group)
                group->SetActive(true);
            Picture(image, sprite);
        }).Forget();
    }
    // The progress popup of the work started here carries the same title.
    if (TextTitle)
        TextTitle->SetText(CharacterWorkManager::Get_ChallengeTitle(record.ID));
}

void PopupUI_MissionArea_Challenge::MissionAdvantageAttribute(
    eCharacterAttributeType characterAttributeType) {
    // Kept as well as shown, because StartMission passes it on to the assignment popup.
    AdvantageAttribute = characterAttributeType;
    MissionStart::AdvantageLabel(TextAdvantageAttribute.Get(), characterAttributeType);
}

// Hides every cell first, so a mission with two rewards does not keep the extra cells of one with
// four. The loop stops at the shorter of the two lists.
void PopupUI_MissionArea_Challenge::SetRewardItems() {
    for (auto& cell : RewardItems)
        if (cell)
            cell->GetGameObject().SetActive(false);
    const std::vector<ItemValueStateData>& rewards = marker_->MissionValueStateData().ExtraReward;
    for (size_t i = 0; i < rewards.size() && i < RewardItems.size(); ++i) {
        if (!RewardItems[i])
            continue;
        RewardItems[i]->SetData_Item(rewards[i]);
        RewardItems[i]->GetGameObject().SetActive(true);
    }
}

void PopupUI_MissionArea_Challenge::ClickStart() {
    if (!IsShow() || !marker_)
        return;
    engine::RunOwned(Lifetime(), [this] { return StartMission(); }).Forget();
}

// Runs the checks first and ends without any change to the popup when the start is refused.
// Otherwise this popup steps aside for the assignment, and the last callback given to it brings
// this one back.
engine::Task<void> PopupUI_MissionArea_Challenge::StartMission() {
    if (co_await MissionStart::Refused(MapManager::NowMapID()))
        co_return;
    Sound(eSound::SE_Click1);
    // Record and setting are copied because a wait follows before they are used, and the marker's
    // own data could change meanwhile.
    const MissionValueStateData record = marker_->MissionValueStateData();
    const HuntAreaSetting setting = marker_->HuntAreaSetting();
    TempHideAction();
    auto* assign = co_await UIStation::Instance().CallPopup<PopupUI_AssignCharacter>();
    // A mission without a timer shows no duration.
    assign->Show_MissionPoint(
        [this](int charID, int propsID, bool repeat) { DoMission(charID, propsID, repeat); }, record.CostSta,
        HuntAreaManagerBase::AddExp(record), engine::TimeSpan::FromMinutes(-1), setting, false,
        AdvantageAttribute, [this] { ShowResume(); });
}

// Settles the songs and then launches the request. A first call always draws; a repeat draws only
// if no songs are held. A mission point gets a list of one song, while the other kinds ask for as
// many as there are points, so four points ask for four.
void PopupUI_MissionArea_Challenge::DoMission(int CharID, int selectPropsID, bool isRepeatApi) {
    if (!marker_)
        return;
    // The repeat of a timed-out request is the same request: its songs are not drawn again.
    if (!isRepeatApi || startSongs_.empty()) {
        if (marker_->MarkerKind() == IMissionMarker::Kind::MissionPoint)
            startSongs_ = {SongLib::GetChallengeSong(-1, 2)};
        else
            startSongs_ = SongLib::GetChallengeRandomSongList(
                static_cast<int>(marker_->MissionValueStateData().PointDatas.size()), 2);
    }
    engine::RunOwned(Lifetime(), [this, CharID, selectPropsID, isRepeatApi] {
        return Mission(CharID, selectPropsID, isRepeatApi);
    }).Forget();
}

// Sends the one request that fits the marker's kind. Map and mission id are taken before the wait,
// so the call works on its own values.
engine::Task<void> PopupUI_MissionArea_Challenge::Mission(int CharID, int selectPropsID, bool isRepeatApi) {
    if (!marker_)
        co_return;
    const int mapID = MapManager::NowMapID();
    const std::string id = marker_->MissionValueStateData().ID;
    ServerAPIResult result;
    switch (marker_->MarkerKind()) {
        case IMissionMarker::Kind::MissionPoint:
            // This request takes a single song, not a list; -1 goes out when none is held.
            result = co_await MissionsGameAPI::MissionPointManager()->DoMissionPoint(
                mapID, id, CharID, selectPropsID, startSongs_.empty() ? -1 : startSongs_.front(),
                isRepeatApi);
            break;
        case IMissionMarker::Kind::GameTask:
            result = co_await MissionsGameAPI::GameTaskManager()->DoGameTask(mapID, id, CharID, selectPropsID,
                                                                             startSongs_, isRepeatApi);
            break;
        case IMissionMarker::Kind::ActivityTask:
            result = co_await MissionsGameAPI::ActivityTaskManager()->DoActivityTask(
                mapID, id, CharID, selectPropsID, startSongs_, isRepeatApi);
            break;
        // A hunt has its own start popup, so nothing is sent for it here.
        case IMissionMarker::Kind::HuntArea:
            co_return;
    }
    if (!result.IsSuccess) {
        // The retry passes the same character and props with the repeat flag set, which makes
        // DoMission keep the songs already drawn.
        FailThenLobby(result, [this, CharID, selectPropsID] { DoMission(CharID, selectPropsID, true); });
        co_return;
    }
    DoMission_End();
}

void PopupUI_MissionArea_Challenge::DoMission_End() {
    // The start has succeeded, so the next one must draw its own songs.
    startSongs_.clear();
    marker_->OnMissionStarted();
    // Read after the marker has been told of the start, so the id reflects whatever that call
    // changed in the record.
    const int charID = marker_->MissionValueStateData().CharID;
    Hide();
    MissionStart::OpenProgress(charID, true, marker_->FastPassNext());
}

void PopupUI_MissionArea_Challenge::ClickInfo() {
    if (IsShow())
        MissionStart::OpenTutorial(TutorialID);
}

void PopupUI_MissionArea_Challenge::onClose() {
    if (!IsShow())
        return;
    Hide();
}

// Connects the three buttons. The helper skips a missing button, so a layout without one still
// works, and clicks_ must keep the connections because a scoped connection ends when it is
// destroyed.
void PopupUI_MissionArea_Challenge::Awake() {
    auto bind = [this](engine::ui::Button* button, std::function<void()> action) {
        if (button != nullptr)
            clicks_.push_back(button->OnClick().Connect(std::move(action), Lifetime()));
    };
    bind(ButtonStartWork ? ButtonStartWork->ButtonThis() : nullptr, [this] { ClickStart(); });
    bind(ButtonInfo.Get(), [this] { ClickInfo(); });
    bind(buttonClose.Get(), [this] { onClose(); });
}
