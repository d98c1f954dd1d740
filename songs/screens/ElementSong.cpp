/*
 * Builds and draws one song cell of the carousel. Build creates the node tree and wires the
 * fields, and Awake connects the button. UpdateContent then assigns a song and starts SetElement,
 * which fills in the texts and pictures and waits for the album art on the way. UpdatePosition
 * shapes the cell as it scrolls, and a tap goes back through the shared Context as an index.
 */
#include "songs/screens/ElementSong.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "core/assets/AtlasStation.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/RunOwned.h"
#include "rhythm/MGSysteam.h"
#include "songs/SongData.h"
#include "songs/screens/DifficultyLook.h"
#include "songs/screens/ElementSongContext.h"
#include "songs/screens/PlayMark.h"
#include "songs/screens/SongScreenArt.h"
#include "widgets/screen/ScreenArt.h"
#include "widgets/screen/ScreenLayout.h"

using L = ScreenLayout;

ElementSong& ElementSong::Build(engine::GameObject& container) {
    engine::GameObject& root = L::Node(container, "ElementSong", {0.0f, 0.0f}, {Width, Height});
    auto& group = root.AddComponent<engine::ui::CanvasGroup>();
    // The visible parts hang below the button, not the root, so UpdatePosition can shift them
    // together by moving the button alone.
    engine::ui::Button& button =
        L::Button(root, "ButtonThis", {0.0f, 0.0f}, {Width, Height}, L::Panel, "", "");
    engine::GameObject& face = button.GetGameObject();
    engine::ui::Image* back = face.GetComponent<engine::ui::Image>();
    if (back != nullptr)
        SongScreenArt::Put(*back, SongScreenArt::Cell);
    engine::ui::Image& album = L::Box(face, "ImageAlbum", {-228.0f, 0.0f}, {96.0f, 96.0f}, L::PanelLight);
    engine::ui::Text& name = L::Label(face, "TextSongName", {10.0f, 18.0f}, {340.0f, 52.0f}, 34, L::Body,
                                      engine::TextAnchor::MiddleLeft);
    // The colour of difficulty 2 only fills the badge until SetElement sets the one in use.
    engine::ui::Image& badge =
        L::Box(face, "ImageDifficultyBack", {-80.0f, -30.0f}, {96.0f, 44.0f}, DifficultyLook::Color(2));
    engine::ui::Text& level = L::Label(badge.GetGameObject(), "TextDiffcultyNumber", {-6.0f, 0.0f},
                                       {60.0f, 40.0f}, 30, engine::Color::White());
    engine::ui::Text& plus = L::Label(badge.GetGameObject(), "TextPlus", {30.0f, 6.0f}, {24.0f, 30.0f}, 24,
                                      engine::Color::White());
    plus.SetText("+");
    engine::ui::Image& mark =
        L::Box(face, "ImageAPMark", {230.0f, 0.0f}, {84.0f, 84.0f}, engine::Color::White());
    engine::ui::Image& lock = L::Box(face, "ImageLock", {-228.0f, 0.0f}, {56.0f, 56.0f}, L::Title);
    L::AtlasSprite(lock, ScreenArt::Atlas, ScreenArt::IconLock);

    // Built inactive, so the cell wakes (and connects its button) with its fields set, also when the
    // carousel makes it on a screen that is shown.
    root.SetActive(false);
    auto& cell = root.AddComponent<ElementSong>();
    cell.Group = group;
    cell.ButtonThis = button;
    cell.ImageBack = back;
    cell.ImageAlbum = album;
    cell.TextSongName = name;
    cell.ImageDifficultyBack = badge;
    cell.TextDiffcultyNumber = level;
    cell.TextPlus = plus;
    cell.ImageAPMark = mark;
    cell.ImageLock = &lock.GetGameObject();
    // Mark and lock stay hidden until SetElement knows the song's record and unlock state.
    mark.GetGameObject().SetActive(false);
    lock.GetGameObject().SetActive(false);
    root.SetActive(true);
    return cell;
}

void ElementSong::Awake() {
    // Tied to the cell's Lifetime because the handler captures this.
    if (ButtonThis)
        ButtonThis->OnClick().Connect([this] { ClickSong(); }, Lifetime());
}

void ElementSong::UpdateContent(std::shared_ptr<SongData> song, int index) {
    songData = std::move(song);
    Index = index;
    // Without a Context the cell is drawn as unselected.
    const bool selected = Context != nullptr && Context->SelectedIndex == index;
    engine::RunOwned(Lifetime(), [this, selected] { return SetElement(selected); }).Forget();
}

engine::Task<void> ElementSong::SetElement(bool isSelected) {
    // A local owner keeps this song alive through the wait below, even when UpdateContent puts
    // another one into songData.
    std::shared_ptr<SongData> song = songData;
    if (!song)
        co_return;
    // Numbers this draw, so that after the wait it can tell whether a newer one has started on the
    // same cell.
    const int generation = ++drawGeneration_;
    const int d = MGSysteam::Difficulty;
    if (TextSongName)
        TextSongName->SetText(song->SongName());
    if (ImageDifficultyBack)
        ImageDifficultyBack->SetColor(DifficultyLook::Color(d));
    // Difficulties count from 1 but DifficultyString counts from 0: difficulty 3 reads index 2.
    // IsPlus below takes the difficulty unchanged.
    if (TextDiffcultyNumber)
        TextDiffcultyNumber->SetText(song->DifficultyString(d - 1));
    if (TextPlus)
        TextPlus->GetGameObject().SetActive(song->IsPlus(d));
    if (ImageBack)
        SongScreenArt::Put(*ImageBack, isSelected ? SongScreenArt::CellSelected : SongScreenArt::Cell);
    SpritePtr album;
    // A picture that fails to load costs only the picture: the error is logged and the drawing
    // goes on with album empty.
    try {
        album = co_await AtlasStation::GetAlbumAtlas(song->Pictureid());
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("ElementSong: no album picture (") + error.what() + ")");
    }
    // If draw 4 is still waiting when draw 5 starts, the counter reads 5 and the picture of draw 4
    // is dropped instead of covering the newer song's.
    if (album && ImageAlbum && generation == drawGeneration_) {
        ImageAlbum->SetSprite(album);
    }
    const int mark = PlayMark::ForRecord(*song, d);
    if (ImageAPMark) {
        // A negative mark means there is nothing to show for this record, so it must not reach
        // SongScreenArt::Mark.
        ImageAPMark->GetGameObject().SetActive(mark >= 0);
        if (mark >= 0)
            SongScreenArt::Put(*ImageAPMark, SongScreenArt::Mark(mark));
    }
    if (isSelected && Context != nullptr && Context->OnSelectedDrawn)
        Context->OnSelectedDrawn(song);
    const bool unlocked = song->isUnlocked();
    if (ImageAlbum)
        ImageAlbum->SetColor(unlocked ? engine::Color::White() : LockedTint);
    if (ImageLock)
        ImageLock->SetActive(!unlocked);
}

void ElementSong::UpdatePosition(float position) {
    currentPosition = position;
    // The middle of the viewport is the selected place: full size; cells further out shrink, swing
    // to the right along an arc and fade.
    const float away = std::min(std::abs(position - 0.5f) * 2.0f, 1.2f);
    // At position 0.5 away is 0 and the scale 1; at 0 or 1 away is 1 and the scale 0.78. The cap
    // of 1.2 stops the shrinking at 0.736.
    const float scale = 1.0f - 0.22f * away;
    if (engine::RectTransform* rect = GetGameObject().GetRectTransform())
        rect->SetLocalScale({scale, scale, 1.0f});
    // The clamp keeps cells near the middle fully opaque, up to an away of 0.2; at 1 the alpha is
    // 0.4, at the cap 0.25.
    if (Group)
        Group->SetAlpha(std::clamp(1.15f - away * 0.75f, 0.0f, 1.0f));
    if (ButtonThis) {
        // Squaring makes the arc: half way out the shift is 22.5, at an away of 1 it is 90.
        if (engine::RectTransform* face = ButtonThis->GetGameObject().GetRectTransform())
            face->SetAnchoredPosition({90.0f * away * away, 0.0f});
    }
}

void ElementSong::ClickSong() {
    // Passes the index of the latest UpdateContent; the cell does not select itself but leaves
    // that to the receiver.
    if (Context != nullptr && Context->OnElementClicked)
        Context->OnElementClicked(Index);
}
