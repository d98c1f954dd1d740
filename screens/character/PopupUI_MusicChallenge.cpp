/*
 * Prepares a challenge in shared state and lets the player adjust it before it is played. Show
 * stores the challenge and its point in MusicChallengeDataLocalManager, and the grading, the texts
 * and the rewards read them back from there, so the storing has to come first. The song is looked
 * up through SongLib::NowSongData at each refresh, while the chosen difficulty lives in
 * selectDiff_ and is copied to MGSysteam. Starting and closing both go through Hide, and
 * isToChallengeGame tells HideEnd which of the two it was.
 */
#include "screens/character/PopupUI_MusicChallenge.h"

#include <string>
#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/presentation/SceneBgObj.h"
#include "core/scenes/BRIMSceneManager.h"
#include "core/sound/ComBGMPlayer.h"
#include "core/sound/SoundManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "missions/challenges/ChallengeOdds.h"
#include "missions/challenges/MusicChallengeDataLocalManager.h"
#include "missions/challenges/MusicChallengeDataManager.h"
#include "player/character/CharacterManager.h"
#include "player/items/ItemManager.h"
#include "player/work/CharacterWorkManager.h"
#include "screens/character/GroupChallengeEvent.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/screens/DifficultyLook.h"

namespace {

void Sound(eSound sound) {
    SoundManager::Instance().PlaySound(sound);
}

}  // namespace

// Each predicate looks the song up when it is called instead of capturing it, so a Charts object
// kept across a song change answers for the new song. With no current song all three return false.
ChallengeDifficulty::Charts PopupUI_MusicChallenge::ChartsOfShownSong() {
    ChallengeDifficulty::Charts charts;
    charts.open = [](int d) {
        const SongLib::SongPtr song = SongLib::NowSongData();
        return song && song->isChartUnlocked(d);
    };
    charts.visible = [](int d) {
        const SongLib::SongPtr song = SongLib::NowSongData();
        return song && song->isChartShow(d, false);
    };
    charts.playable = [](int d) {
        const SongLib::SongPtr song = SongLib::NowSongData();
        return song && song->isChartShow(d, true);
    };
    return charts;
}

bool PopupUI_MusicChallenge::SetDiffShown() const {
    return ButtonSetDiff && ButtonSetDiff->GetGameObject().ActiveSelf();
}

// The order of the steps matters: CharID and AttributeValueAdjust feed ChallengeCondAdjust, and
// that has to run before SetUI builds the condition text. The base Show comes last, when the
// content is already filled in.
void PopupUI_MusicChallenge::Show(const MissionProgressLocalData& data, GameTasksMode TasksMode, bool,
                                  std::function<void()> callback, std::function<void()> callbackToGame) {
    CloseEvent = std::move(callback);
    toGameEvent_ = std::move(callbackToGame);
    gameTasksMode = TasksMode;
    isToChallengeGame = false;
    std::optional<SearchPointWorkingData> point;
    if (TasksMode == GameTasksMode::GameTasks) {
        // Progress is an index into HuntPoint: with three points, 2 picks the last one and 3
        // leaves the point empty. An empty point leads to a default challenge, no grading and no
        // point rewards.
        if (data.Progress >= 0 && data.Progress < static_cast<int>(data.HuntPoint.size()))
            point = data.HuntPoint[static_cast<size_t>(data.Progress)];
        AttributeValueAdjust = GroupChallengeEvent::AdjustFor(data, data.Progress);
        engine::Log::Message("AttributeValue" + std::to_string(data.missionValueStateData.Attribute));
    } else {
        AttributeValueAdjust = 0;
        point = data.SPChallengePoint;
    }
    // A point without a stored challenge is played as a plain one of its rarity.
    MusicChallengeData challenge;
    if (point && point->MusicChallengeData)
        challenge = *point->MusicChallengeData;
    else
        engine::Log::Warning("PopupUI_MusicChallenge: the point has no challenge");
    MusicChallengeDataLocalManager::ChallengeDataSet(challenge);
    // Stored even when it is empty, so that a point left from an earlier opening cannot feed the
    // grading or the rewards.
    MusicChallengeDataLocalManager::ChallengePointData() = point;
    const auto& set = MusicChallengeDataLocalManager::ChallengeData();
    selectDiff_ = set ? set->SelectDiff : 1;
    condDiff_ = set ? set->Cond.CondDiff : 1;
    diffChooseMode_ = set ? set->DiffChooseMode : 1;
    const bool free = set && set->FreeChooseSong();
    if (ButtonNextSong)
        ButtonNextSong->GetGameObject().SetActive(free);
    if (ButtonPreviousSong)
        ButtonPreviousSong->GetGameObject().SetActive(free);
    CharID = data.CharID;
    ChallengeCondAdjust();
    // A mode outside 0 to 3 leaves the button's active state as it was.
    if (ButtonSetDiff && diffChooseMode_ >= 0 && diffChooseMode_ <= 3)
        ButtonSetDiff->GetGameObject().SetActive(
            ChallengeDifficulty::SetEnabled(diffChooseMode_, condDiff_, ChartsOfShownSong()));
    SetUI();
    SetRewardItems(data);
    ComBGMPlayer::Instance().SwitchBGM(ComBGMPlayer::BGMType::PreviewBGMExtra, true, true);
    PopupUIBase::Show();
}

// Without a stored point, or a table row for it, the challenge keeps its conditions unadjusted.
// Otherwise the conditions and values from ChallengeOdds::Math go to the manager; mapID and the
// attributes read with it serve the two log lines only.
void PopupUI_MusicChallenge::ChallengeCondAdjust() {
    const auto& point = MusicChallengeDataLocalManager::ChallengePointData();
    const SearchPointData* row = point ? TableManager::SearchPointTable.GetData(point->ID) : nullptr;
    if (row == nullptr)
        return;
    const ChallengeOdds::Conditions c = ChallengeOdds::Math(*row, CharID, AttributeValueAdjust);
    const int mapID = CharacterWorkManager::Get_MapID(CharID);
    engine::Log::Message("角色A值_原始:" +
                         std::to_string(CharacterManager::GetAttribute_WithEquipage(
                             CharID, mapID, static_cast<eCharacterAttributeType>(c.TypeA))) +
                         "_技能修改後:" + std::to_string(c.ValueA));
    engine::Log::Message("角色B值_原始:" +
                         std::to_string(CharacterManager::GetAttribute_WithEquipage(
                             CharID, mapID, static_cast<eCharacterAttributeType>(c.TypeB))) +
                         "_技能修改後" + std::to_string(c.ValueB));
    MusicChallengeDataLocalManager::ChallengeCondAdjust(c.CondA, c.CondB, c.ValueA, c.ValueB);
}

void PopupUI_MusicChallenge::SetUI() {
    SetDiff();
    const auto& set = MusicChallengeDataLocalManager::ChallengeData();
    if (TextCondition)
        TextCondition->SetText(set ? LocalizationGameManager::GetMusicCondition(*set) : std::string());
    const SongLib::SongPtr song = SongLib::NowSongData();
    if (TextSongName)
        TextSongName->SetText(song ? song->SongName() : std::string());
    if (!song || !ImageMusicPicture)
        return;
    if (MusicPictureParent)
        MusicPictureParent->SetActive(false);
    // The task works on its own copies of the references and the picture id, and tests the
    // references after the wait because the objects may be gone by then. The parent is shown again
    // even when no sprite arrived; the image then keeps its former sprite and colour.
    engine::ObjRef<engine::ui::Image> image = ImageMusicPicture;
    engine::ObjRef<engine::GameObject> parent = MusicPictureParent;
    const int picture = song->Pictureid();
    engine::RunOwned(Lifetime(), [image, parent, picture]() -> engine::Task<void> {
        SpritePtr sprite = co_await AtlasStation::GetAlbumAtlas(picture);
        if (parent)
            parent->SetActive(true);
        if (image && sprite) {
            image->SetSprite(sprite);
            image->SetColor(engine::Color::White());
        }
    }).Forget();
}

void PopupUI_MusicChallenge::SetDiff() {
    const int d = selectDiff_;
    if (TextDifficulty)
        TextDifficulty->SetText(LocalizationGameManager::DifficultyName(d));
    const SongLib::SongPtr song = SongLib::NowSongData();
    // Difficulties count from 1 to 5, but DifficultyString takes an index from 0: difficulty 3
    // asks for entry 2. IsPlus and the colour take the number as it is. Outside the range the
    // level text is blank and the badge keeps its last colour.
    const bool inRange = d >= 1 && d <= 5;
    if (TextDifficultyNumber)
        TextDifficultyNumber->SetText(song && inRange ? song->DifficultyString(d - 1) : std::string());
    if (ObjectPlus)
        ObjectPlus->SetActive(song && song->IsPlus(d));
    if (ImageDifficulty && inRange)
        ImageDifficulty->SetColor(DifficultyLook::Color(d));
}

void PopupUI_MusicChallenge::SetRewardItems(const MissionProgressLocalData& data) {
    for (size_t i = 1; i < RewardItems.size(); ++i)
        if (RewardItems[i])
            RewardItems[i]->GetGameObject().SetActive(false);
    // A special challenge lists its stones first, if there is at least one, and then the point's
    // items. GameTasks lists the point's items alone, and any other mode returns without filling a
    // cell.
    std::vector<ItemValueStateData> items;
    const auto& point = MusicChallengeDataLocalManager::ChallengePointData();
    if (gameTasksMode == GameTasksMode::SPChallenge) {
        const auto& set = MusicChallengeDataLocalManager::ChallengeData();
        const int stones = MusicChallengeDataManager::GetRewardValue(set ? set->data.Rare : 0);
        if (stones >= 1)
            items.push_back(ItemValueStateData{ItemManager::WhiteStone, stones});
    } else if (gameTasksMode != GameTasksMode::GameTasks) {
        return;
    }
    if (point)
        items.insert(items.end(), point->RewardItems.begin(), point->RewardItems.end());
    (void)data;
    // The shorter of the two lists sets the limit: stones and four items make five entries, of
    // which a row of four cells shows the first four. A missing cell uses up its entry, which does
    // not move on to the next cell.
    for (size_t i = 0; i < items.size() && i < RewardItems.size(); ++i) {
        if (!RewardItems[i])
            continue;
        RewardItems[i]->SetData_Item(items[i]);
        RewardItems[i]->GetGameObject().SetActive(true);
    }
}

void PopupUI_MusicChallenge::onSetDiff() {
    if (!IsShow())
        return;
    Sound(eSound::SE_Click1);
    // The new value has to be in selectDiff_ before SetDiff is called, because that method draws
    // from the field.
    selectDiff_ = ChallengeDifficulty::Next(diffChooseMode_, selectDiff_, condDiff_, ChartsOfShownSong());
    SetDiff();
    MGSysteam::Difficulty = selectDiff_;
    const auto& set = MusicChallengeDataLocalManager::ChallengeData();
    if (TextCondition && set)
        TextCondition->SetText(LocalizationGameManager::GetMusicCondition(*set));
}

// A true argument steps forward and false steps back. If MGSysteam::NextSong returns false, only
// the click sound is heard: the texts stay and the preview music is not switched.
void PopupUI_MusicChallenge::NextSong(bool add) {
    Sound(eSound::SE_Click1);
    if (!MGSysteam::NextSong(add))
        return;
    SetUI();
    ComBGMPlayer::Instance().SwitchBGM(ComBGMPlayer::BGMType::PreviewBGMExtra, true, true);
}

void PopupUI_MusicChallenge::onStart() {
    if (!IsShow())
        return;
    CharacterWorkManager::SetCharacterID(CharID);
    // The song id is carried over Reset in a local, and the difficulty and mode are written after
    // it, so that Reset cannot wipe the settings the song is to be played with.
    const int song = MGSysteam::SongID;
    MGSysteam::Reset();
    MGSysteam::SongID = song;
    MGSysteam::Difficulty = selectDiff_;
    MGSysteam::TasksMode = gameTasksMode;
    // This has to be set before Hide, since HideEnd chooses its path by it.
    isToChallengeGame = true;
    ComBGMPlayer::Instance().FadeOut(0.5f);
    if (const SongLib::SongPtr played = SongLib::NowSongData())
        SceneBgObj::Instance().SwitchAlbumPicture(played->Pictureid(), true);
    Hide();
}

void PopupUI_MusicChallenge::ClickBack() {
    if (!IsShow())
        return;
    Sound(eSound::SE_Click1);
    ComBGMPlayer::Instance().ToBackBGM();
    Hide();
}

// The start path returns before SongIDReset and the base HideEnd, so the song id kept by onStart
// is not reset here on the way to the next scene. The flag is cleared at once, so that a later
// hide counts as a plain close.
void PopupUI_MusicChallenge::HideEnd() {
    if (isToChallengeGame) {
        isToChallengeGame = false;
        // Starting is not closing: the close action is dropped.
        CloseEvent = nullptr;
        engine::RunOwned(Lifetime(), [this] { return ToChallengeGame(); }).Forget();
        return;
    }
    MGSysteam::SongIDReset();
    PopupUIBase::HideEnd();
}

engine::Task<void> PopupUI_MusicChallenge::ToChallengeGame() {
    // The member is emptied before the call, so the callback runs once at most, and a new one
    // stored during the call is not overwritten afterwards.
    if (std::function<void()> toGame = std::exchange(toGameEvent_, nullptr))
        toGame();
    ComBGMPlayer::Instance().FadeOut(0.5f);
    SceneBgObj& background = SceneBgObj::Instance();
    background.BlurIn(0.5f, engine::Color::White());
    background.BGCoverGridOut(0.45f);
    // The fades above are started but not awaited; this delay alone holds the scene change back
    // while they play.
    co_await engine::Delay(600);
    BRIMSceneManager::ToScene(BRIMSceneManager::Scene::SongInfo);
}

void PopupUI_MusicChallenge::Awake() {
    // A button that is not set is skipped, so a layout may leave one out. The connections are kept
    // in clicks_ along with the popup.
    auto bind = [this](const engine::ObjRef<engine::ui::Button>& button, std::function<void()> action) {
        if (button)
            clicks_.push_back(button->OnClick().Connect(std::move(action), Lifetime()));
    };
    bind(ButtonStart, [this] { onStart(); });
    bind(ButtonClose, [this] { ClickBack(); });
    bind(ButtonSetDiff, [this] { onSetDiff(); });
    bind(ButtonNextSong, [this] { NextSong(true); });
    bind(ButtonPreviousSong, [this] { NextSong(false); });
}
