/*
 * Shows a hunting area and starts a mission in it. Show_HuntingArea keeps the marker, whose
 * setting fills the picture and texts. ClickStart leads through StartMission to the character
 * popup, which gets DoMission_HuntArea as the callback for the choice made there. Hunt then sends
 * the request; a failure offers a repeat, and success informs the marker, hides this popup and
 * opens the progress of the character at work. marker_ and startSong_ carry the state between
 * these steps.
 */
#include "screens/character/PopupUI_MissionArea.h"

#include <string>
#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "engine/tasks/RunOwned.h"
#include "missions/api/MissionsGameAPI.h"
#include "missions/hunts/HuntAreaManagerBase.h"
#include "player/map/MapManager.h"
#include "player/services/FailThenLobby.h"
#include "screens/character/MissionStart.h"
#include "screens/character/PopupUI_AssignCharacter.h"
#include "screens/character/PopupUI_MissionAreaInfo.h"
#include "songs/SongLib.h"
#include "ui/station/UIStation.h"

namespace {

void Sound(eSound sound) {
    SoundManager::Instance().PlaySound(sound);
}

}  // namespace

void PopupUI_MissionArea::Show_HuntingArea(std::shared_ptr<IMissionMarker> marker,
                                           std::function<void()> callback) {
    CloseEvent = std::move(callback);
    PopupUIBase::Show();
    marker_ = std::move(marker);
    // Without a marker the popup still opens but is not filled, and the start and target buttons
    // do nothing.
    if (marker_)
        UISet_HuntAreaSetting();
}

void PopupUI_MissionArea::UISet_HuntAreaSetting() {
    const HuntAreaSetting& setting = marker_->HuntAreaSetting();
    if (ImageTitlePicture) {
        // Off until the sprite arrives, so a picture from an earlier area is not seen meanwhile.
        ImageTitlePicture->SetEnabled(false);
        engine::ObjRef<engine::ui::Image> image = ImageTitlePicture;
        // The key joins map and area: area 5 on map 2 asks for "2_5". The callback holds a
        // reference to the image and tests it, because the image may be gone when the sprite
        // comes.
        AtlasStation::GetHuntAreaBgAtlas(
            std::to_string(MapManager::NowMapID()) + "_" + std::to_string(setting.AreaID),
            [image](const SpritePtr& sprite) {
                if (!image)
                    return;
                image->SetEnabled(true);
                image->SetSprite(sprite);
                if (sprite)
                    image->SetColor(engine::Color::White());
            });
    }
    MissionAdvantageAttribute(setting.AdvantageAttribute);
    if (TextPointCount)
        TextPointCount->SetText(std::to_string(setting.DefaultMissionCount));
    if (ButtonStartWork)
        ButtonStartWork->SetData(setting.CostStamina);
    // StartMission passes the same product to the character popup, so a change to the duration has
    // to be made in both places.
    if (elementTime)
        elementTime->SetData(engine::TimeSpan::FromSeconds(setting.DefaultMissionCount * SecondsPerPoint));
    if (TextTitle)
        TextTitle->SetText(
            LocalizationManager::GetTranslation(LocalizationTable::UI, "ExploreHuntingGrounds"));
}

void PopupUI_MissionArea::MissionAdvantageAttribute(eCharacterAttributeType characterAttributeType) {
    // Kept because StartMission hands it on to the character popup.
    AdvantageAttribute = characterAttributeType;
    MissionStart::AdvantageLabel(TextAdvantageAttribute.Get(), characterAttributeType);
}

void PopupUI_MissionArea::ClickStart() {
    if (!IsShow() || !marker_)
        return;
    engine::RunOwned(Lifetime(), [this] { return StartMission(); }).Forget();
}

engine::Task<void> PopupUI_MissionArea::StartMission() {
    // Asked first, so a refused start leaves this popup in view and opens no other.
    if (co_await MissionStart::Refused(MapManager::NowMapID()))
        co_return;
    Sound(eSound::SE_Click1);
    // A copy, which stays the same across the await below whatever marker_ holds by then.
    const HuntAreaSetting setting = marker_->HuntAreaSetting();
    const int addExp = HuntAreaManagerBase::AddExp(marker_->MissionValueStateData());
    // Hides this popup while a character is chosen; ShowResume, passed as the last callback, is
    // the counterpart.
    TempHideAction();
    auto* assign = co_await UIStation::Instance().CallPopup<PopupUI_AssignCharacter>();
    assign->Show_MissionPoint(
        [this](int charID, int propsID, bool repeat) { DoMission_HuntArea(charID, propsID, repeat); },
        setting.CostStamina, addExp,
        engine::TimeSpan::FromSeconds(setting.DefaultMissionCount * SecondsPerPoint), setting, true,
        AdvantageAttribute, [this] { ShowResume(); });
}

// A negative startSong_ means that no song is held. A first request draws one; a repeat sends the
// held song again, and draws only if none is held.
void PopupUI_MissionArea::DoMission_HuntArea(int CharID, int selectPropsID, bool isRepeatApi) {
    // The repeat of a timed-out request is the same request: its song is not drawn again.
    if (!isRepeatApi || startSong_ < 0)
        startSong_ = SongLib::GetChallengeSong(-1, 2);
    engine::RunOwned(Lifetime(), [this, CharID, selectPropsID, isRepeatApi] {
        return Hunt(CharID, selectPropsID, isRepeatApi);
    }).Forget();
}

engine::Task<void> PopupUI_MissionArea::Hunt(int CharID, int selectPropsID, bool isRepeatApi) {
    if (!marker_)
        co_return;
    const ServerAPIResult result = co_await MissionsGameAPI::HuntAreaManager()->DoHuntArea(
        MapManager::NowMapID(), marker_->HuntAreaSetting().ID, CharID, selectPropsID, startSong_,
        isRepeatApi);
    // The repeat goes back through DoMission_HuntArea with the same character and props, and the
    // flag set to true keeps the song.
    if (!result.IsSuccess) {
        FailThenLobby(result,
                      [this, CharID, selectPropsID] { DoMission_HuntArea(CharID, selectPropsID, true); });
        co_return;
    }
    DoMission_HuntArea_End();
}

// Clearing the song makes the next mission draw a new one. The marker hears of the start before
// its state is read, and charID is copied before Hide, so opening the progress needs nothing more
// from the marker.
void PopupUI_MissionArea::DoMission_HuntArea_End() {
    startSong_ = -1;
    marker_->OnMissionStarted();
    const int charID = marker_->MissionValueStateData().CharID;
    Hide();
    MissionStart::OpenProgress(charID, false, nullptr);
}

void PopupUI_MissionArea::ClickInfo() {
    if (IsShow())
        MissionStart::OpenTutorial(TutorialID);
}

void PopupUI_MissionArea::onTargetContent() {
    if (!IsShow() || !marker_)
        return;
    Sound(eSound::SE_Click1);
    // The task carries its own copy of the setting and uses neither this popup nor its marker
    // after the await.
    engine::RunOwned(Lifetime(), [setting = marker_->HuntAreaSetting()]() -> engine::Task<void> {
        auto* info = co_await UIStation::Instance().CallPopup<PopupUI_MissionAreaInfo>();
        info->Show(setting);
    }).Forget();
}

void PopupUI_MissionArea::onClose() {
    if (!IsShow())
        return;
    Hide();
}

void PopupUI_MissionArea::Awake() {
    // Takes plain pointers because the start button is a wrapper whose inner button comes from
    // ButtonThis; a missing wrapper gives null and is skipped.
    auto bind = [this](engine::ui::Button* button, std::function<void()> action) {
        if (button != nullptr)
            clicks_.push_back(button->OnClick().Connect(std::move(action), Lifetime()));
    };
    bind(ButtonStartWork ? ButtonStartWork->ButtonThis() : nullptr, [this] { ClickStart(); });
    bind(ButtonInfo.Get(), [this] { ClickInfo(); });
    bind(ButtonTargetContent.Get(), [this] { onTargetContent(); });
    bind(buttonClose.Get(), [this] { onClose(); });
}
