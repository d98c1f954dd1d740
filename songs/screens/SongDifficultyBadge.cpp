/*
 * Builds the badge as one image with three labels under it, and fills such parts from a song and
 * the shared difficulty. Build returns bare pointers; Show takes the parts as references and skips
 * each one that is empty.
 */
#include "songs/screens/SongDifficultyBadge.h"

#include "core/localization/LocalizationGameManager.h"
#include "engine/core/GameObject.h"
#include "rhythm/MGSysteam.h"
#include "songs/SongData.h"
#include "songs/screens/SongScreenArt.h"
#include "widgets/screen/ScreenLayout.h"

SongDifficultyBadge::Parts SongDifficultyBadge::Build(engine::GameObject& parent, engine::Vector2 position) {
    using L = ScreenLayout;
    Parts parts;
    parts.badge = &L::Box(parent, "ImageDifficulty", position, {230.0f, 116.0f}, L::Step);
    // The labels are children of the badge, so their offsets are relative to it and they move with
    // it.
    engine::GameObject& badge = parts.badge->GetGameObject();
    parts.name =
        &L::Label(badge, "TextDifficulty", {0.0f, 28.0f}, {200.0f, 36.0f}, 28, engine::Color::White());
    parts.level = &L::Label(badge, "TextDifficultyNumber", {-8.0f, -20.0f}, {100.0f, 64.0f}, 50,
                            engine::Color::White());
    parts.plus = &L::Label(badge, "TextPlus", {46.0f, -8.0f}, {40.0f, 44.0f}, 36, engine::Color::White());
    // The text is fixed here; Show only switches the label's object on or off.
    parts.plus->SetText("+");
    return parts;
}

void SongDifficultyBadge::Show(const SongData& song, const engine::ObjRef<engine::ui::Image>& badge,
                               const engine::ObjRef<engine::ui::Text>& name,
                               const engine::ObjRef<engine::ui::Text>& level,
                               const engine::ObjRef<engine::ui::Text>& plus) {
    const int d = MGSysteam::Difficulty;
    // A difficulty outside 1 to ChartCount has no tab here, so the image keeps its last picture.
    if (badge && d >= 1 && d <= SongData::ChartCount)
        SongScreenArt::Put(*badge, SongScreenArt::Tab(d));
    if (name)
        name->SetText(LocalizationGameManager::DifficultyName(d));
    if (level)
        level->SetText(song.NowDifficultyString());
    if (plus)
        plus->GetGameObject().SetActive(song.IsPlus(d));
}
