/*
 * Shows one unlocked song or chart and tells the caller when the popup has closed. Both entry
 * methods set the title and backdrop, put the popup into Wait and start Open as a task bound to
 * the popup's lifetime. Open looks the song up, waits for SongInfoSet to load the picture and only
 * then shows the popup, so it never opens half filled. The close button and Escape both go through
 * ClickX, and the stored callback runs from HideEnd, after the base class has finished closing.
 */
#include "widgets/popups/PopupUI_RewardSong.h"

#include <string>
#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/popups/PopupArt.h"
#include "widgets/popups/PopupServices.h"
#include "widgets/popups/RewardPopupLayout.h"
#include "widgets/templates/CellLayout.h"

// A song unlock travels the same path as a chart unlock, with difficulty 0, which SongInfoSet
// takes as "no badge".
void PopupUI_RewardSong::ShowSongUnlock(int SID, std::function<void()> hideCallBack) {
    // Kept so that Open can put the status back if the song is unknown; it must be read before
    // Wait overwrites it.
    statusBefore_ = Status();
    SetStatus(eUIStatus::Wait);
    if (TextTitle)
        TextTitle->SetText(LocalizationManager::GetTranslation(LocalizationTable::MainGame, "SongUnlocked"));
    if (ObjPatternSong)
        ObjPatternSong->SetActive(true);
    if (ObjPatternChart)
        ObjPatternChart->SetActive(false);
    // The lambda is mutable so that the callback can really be moved on; in a const lambda
    // std::move would only copy it. Open takes its arguments by value, so they live in the task
    // itself and not in the lambda's captures.
    engine::RunOwned(Lifetime(), [this, SID, cb = std::move(hideCallBack)]() mutable {
        return Open(SID, 0, std::move(cb));
    }).Forget();
}

void PopupUI_RewardSong::ShowChartUnlock(int SID, int Diff, std::function<void()> hideCallBack) {
    statusBefore_ = Status();
    SetStatus(eUIStatus::Wait);
    if (TextTitle)
        TextTitle->SetText(LocalizationManager::GetTranslation(LocalizationTable::MainGame, "ChartUnlocked"));
    if (ObjPatternSong)
        ObjPatternSong->SetActive(false);
    if (ObjPatternChart)
        ObjPatternChart->SetActive(true);
    engine::RunOwned(Lifetime(), [this, SID, Diff, cb = std::move(hideCallBack)]() mutable {
        return Open(SID, Diff, std::move(cb));
    }).Forget();
}

// The callback is either called here, for an unknown song, or stored for HideEnd, never both.
engine::Task<void> PopupUI_RewardSong::Open(int SID, int Diff, std::function<void()> hideCallBack) {
    std::optional<RewardSongData> song = PopupServices::Rules()->Song(SID);
    if (!song) {
        // Nothing to show: the caller's flow goes on at once.
        engine::Log::Warning(std::string(UnknownSongLog) + std::to_string(SID));
        // The status goes back before the callback runs, since the callback may at once ask this
        // popup for the next unlock, which would save the current status again.
        SetStatus(statusBefore_);
        if (hideCallBack)
            hideCallBack();
        co_return;
    }
    co_await SongInfoSet(*song, Diff);
    // Stored only after the wait, together with the showing it belongs to.
    HideCallBack = std::move(hideCallBack);
    PopupUIBase::Show();
}

engine::Task<void> PopupUI_RewardSong::SongInfoSet(RewardSongData song, int Diff) {
    if (TextSongName)
        TextSongName->SetText(song.SongName);
    SpritePtr picture = co_await AtlasStation::GetAlbumAtlas(song.Pictureid);
    if (ImageMusicPicture) {
        ImageMusicPicture->SetSprite(picture);
        // The template gives the empty picture a dark grey colour as a placeholder. That colour
        // tints the sprite, so it has to become white for the album picture to show its own
        // colours.
        ImageMusicPicture->SetColor(engine::Color::White());
    }
    engine::GameObject* badge = ImageDifficulty ? &ImageDifficulty->GetGameObject() : nullptr;
    // Difficulties run from 1 to 5. The check also protects the index below: a Diff of 0 would
    // turn into -1 and then into a huge size_t. The difficulty texts and the plus sign are
    // children of the badge in the template, so hiding it hides them too.
    if (Diff < 1 || Diff > 5) {
        if (badge != nullptr)
            badge->SetActive(false);
        co_return;
    }
    if (badge != nullptr)
        badge->SetActive(true);
    // Translation keys count from 1 and the arrays from 0: Diff 4 reads the key "Diff4" but index
    // 3 for the rating, the plus sign and the sprite.
    const size_t index = static_cast<size_t>(Diff - 1);
    if (TextDifficulty)
        TextDifficulty->SetText(
            LocalizationManager::GetTranslation(LocalizationTable::MainGame, "Diff" + std::to_string(Diff)));
    if (TextDifficultyNumber)
        TextDifficultyNumber->SetText(song.DifficultyString(Diff - 1));
    if (ObjTextPlus)
        ObjTextPlus->SetActive(song.DifficultyPlus[index]);
    // Without a sprite for this difficulty the badge keeps the look it has.
    if (ImageDifficulty && SpriteDifficulty[index]) {
        ImageDifficulty->SetSprite(SpriteDifficulty[index]);
        ImageDifficulty->SetColor(engine::Color::White());
    }
}

void PopupUI_RewardSong::HideEnd() {
    PopupUIBase::HideEnd();
    // The callback is copied first because it may start this popup again, and Open then assigns
    // HideCallBack; the copy keeps the running function alive.
    std::function<void()> callback = HideCallBack;
    if (callback)
        callback();
}

// Also reached from EscapeDo, so the check keeps a key press from closing, with its sound, a popup
// that is still waiting for its picture.
void PopupUI_RewardSong::ClickX() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_RewardSong::Awake() {
    // The connection is kept in a member and also tied to the popup's lifetime, since the handler
    // captures this.
    if (ButtonX)
        clickX_ = ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime());
}

void PopupUI_RewardSong::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_RewardSong", [](engine::GameObject& root) {
            const engine::Vector2 size{1100.0f, 640.0f};
            engine::GameObject& group = RewardPopupLayout::Panel(root, size);
            engine::ui::Text& title = RewardPopupLayout::Ribbon(group, {0.0f, 300.0f}, 760.0f);
            // The song's rays and the chart's glow share centre and size, because the Show methods
            // switch between them by activating one and deactivating the other. At 560 they reach
            // 80 beyond the 400 wide album picture on each side.
            auto& patternSong = RewardPopupLayout::Rays(group, {-200.0f, -30.0f}, 560.0f);
            patternSong.GetGameObject().SetName("ObjPatternSong");
            auto& patternChart = PopupLayout::Box(group, "ObjPatternChart", {-200.0f, -30.0f},
                                                  {560.0f, 560.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
            patternChart.SetRaycastTarget(false);
            PopupArt::Apply(patternChart, "ChartGlow");
            auto& album = PopupLayout::Box(group, "ImageMusicPicture", {-200.0f, -30.0f}, {400.0f, 400.0f},
                                           {0.3f, 0.3f, 0.36f, 1.0f});
            album.SetRaycastTarget(false);
            RewardPopupLayout::AlbumFrame(album.GetGameObject(), 400.0f);
            auto& name = PopupLayout::Label(group, "TextSongName", {250.0f, 110.0f}, {480.0f, 110.0f}, 48,
                                            RewardPopupLayout::Gold);
            auto& badge = PopupLayout::Box(group, "ImageDifficulty", {180.0f, -50.0f}, {170.0f, 170.0f},
                                           {0.4f, 0.4f, 0.5f, 1.0f});
            badge.SetRaycastTarget(false);
            auto& diff = PopupLayout::Label(badge.GetGameObject(), "TextDifficulty", {0.0f, -115.0f},
                                            {300.0f, 50.0f}, 36, engine::Color::White());
            // Positions here are relative to the badge. Its right edge is at 85 and the number
            // starts at 170 - 70 = 100; the plus sign ends at 275, which is x = 455 in the panel
            // and inside its edge at 550.
            auto& number = PopupLayout::Label(badge.GetGameObject(), "TextDifficultyNumber", {170.0f, 0.0f},
                                              {140.0f, 110.0f}, 84, RewardPopupLayout::Gold);
            auto& plus = PopupLayout::Label(badge.GetGameObject(), "ObjTextPlus", {250.0f, 36.0f},
                                            {50.0f, 70.0f}, 56, RewardPopupLayout::Gold);
            plus.SetText("+");
            auto& close = PopupLayout::CloseButton(group, size);
            auto& popup = root.AddComponent<PopupUI_RewardSong>();
            popup.TextTitle = title;
            // Awake connects the click only if this field is set, so it has to be filled before
            // Awake runs.
            popup.ButtonX = close;
            popup.TextSongName = name;
            popup.ImageMusicPicture = album;
            popup.TextDifficulty = diff;
            popup.TextDifficultyNumber = number;
            popup.ObjTextPlus = &plus.GetGameObject();
            popup.ImageDifficulty = badge;
            CellLayout::AtlasSprites(popup.Lifetime(), popup.SpriteDifficulty, "Difficulty_", 1);
            popup.ObjPatternSong = &patternSong.GetGameObject();
            popup.ObjPatternChart = &patternChart.GetGameObject();
        });
}
