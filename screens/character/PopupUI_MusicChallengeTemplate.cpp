/*
 * Builds the popup's object tree in code and registers the builder with engine::Templates under
 * the PopupUI bundle. The builder adds the component to the root it is given, creates the widgets
 * under one framed group and stores references to those the popup reads or changes later; fixed
 * captions get no reference. It captures nothing, so each root ends up with references to its own
 * widgets.
 */
#include <string>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/character/CharacterLayout.h"
#include "screens/character/PopupUI_MusicChallenge.h"
#include "ui/buttons/ButtonYux.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/cells/ElementMissionAward2.h"
#include "widgets/screen/ScreenLayout.h"

void PopupUI_MusicChallenge::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_MusicChallenge", [](engine::GameObject& root) {
            using L = ScreenLayout;
            // The frame and the close button both take this size, so they stay matched when it
            // changes.
            const engine::Vector2 size{1300.0f, 860.0f};
            engine::GameObject& group = CharacterLayout::PopupFrame(root, size, "");
            auto& popup = root.AddComponent<PopupUI_MusicChallenge>();
            L::Caption(group, "TextTitle", {0.0f, 370.0f}, {1000.0f, 64.0f}, 46, "UI", "MusicChallenge_Title",
                       L::Title);
            // The album with its frame; the frame stays while the picture loads.
            L::Framed(group, "ImageMusicBack", {-330.0f, 100.0f}, {440.0f, 440.0f}, L::Ink);
            // The picture's parent is a sibling of the frame, not its child, because SetUI hides
            // this parent during loading. With 420 inside 440 around the same position, a border
            // of 10 remains on each side.
            engine::GameObject& album = L::Node(group, "MusicPicture", {-330.0f, 100.0f}, {420.0f, 420.0f});
            popup.MusicPictureParent = &album;
            popup.ImageMusicPicture = &L::Box(album, "ImageMusicPicture", {0.0f, 0.0f}, {420.0f, 420.0f},
                                              {0.24f, 0.20f, 0.36f, 1.0f});
            // The two step buttons lie 270 to either side of the album's x of -330, at -600 and
            // -60, so they have to move along with it.
            popup.ButtonPreviousSong =
                &L::StepButton(group, "ButtonPreviousSong", {-600.0f, 100.0f}, {80.0f, 120.0f}, "<");
            popup.ButtonNextSong =
                &L::StepButton(group, "ButtonNextSong", {-60.0f, 100.0f}, {80.0f, 120.0f}, ">");
            popup.TextSongName =
                &L::Label(group, "TextSongName", {-330.0f, -160.0f}, {560.0f, 60.0f}, 40, L::Title);
            // The difficulty badge, its name and level; the set-difficulty control beside it.
            popup.ImageDifficulty =
                &L::Framed(group, "ImageDifficulty", {250.0f, 240.0f}, {420.0f, 110.0f}, L::Step);
            // The name, the level and the plus are created under the badge, so the badge has to
            // exist first and their offsets are relative to it.
            popup.TextDifficulty = &L::Label(popup.ImageDifficulty->GetGameObject(), "TextDifficulty",
                                             {-80.0f, 0.0f}, {240.0f, 60.0f}, 38, L::Body);
            popup.TextDifficultyNumber =
                &L::Label(popup.ImageDifficulty->GetGameObject(), "TextDifficultyNumber", {110.0f, 0.0f},
                          {120.0f, 80.0f}, 60, L::Title);
            // SetDiff switches the plus on and off as a whole, so the game object is stored and
            // not the text. The sign itself is written once, here.
            popup.ObjectPlus = &L::Label(popup.ImageDifficulty->GetGameObject(), "ObjectPlus",
                                         {180.0f, 20.0f}, {50.0f, 50.0f}, 32, L::Title)
                                    .GetGameObject();
            popup.ObjectPlus->GetComponent<engine::ui::Text>()->SetText("+");
            // The button gets no caption key; its sign comes from the child label created next.
            popup.ButtonSetDiff =
                &L::Button(group, "ButtonSetDiff", {520.0f, 240.0f}, {100.0f, 100.0f}, L::Shop, "", "", 40);
            L::Label(popup.ButtonSetDiff->GetGameObject(), "TextArrows", {0.0f, 0.0f}, {90.0f, 90.0f}, 54,
                     L::Body)
                .SetText("+");
            L::Caption(group, "TextConditionTitle", {250.0f, 130.0f}, {560.0f, 44.0f}, 30, "UI",
                       "MusicChallenge_Condition", L::Dim);
            popup.TextCondition =
                &L::Label(group, "TextCondition", {250.0f, 60.0f}, {700.0f, 90.0f}, 34, L::Body);
            L::Caption(group, "TextRewardTitle", {250.0f, -40.0f}, {560.0f, 44.0f}, 30, "UI",
                       "MusicChallenge_Reward", L::Dim);
            // Four cells are asked for, and SetRewardItems fills no more entries than the row has
            // cells, so this number limits the rewards shown.
            popup.RewardItems = CharacterLayout::RewardRow(group, 4, {70.0f, -140.0f});
            popup.ButtonStart = &L::Button(group, "ButtonStart", {250.0f, -330.0f}, {420.0f, 110.0f},
                                           L::Music, "UI", "MusicChallenge_Start");
            popup.ButtonClose = &PopupLayout::CloseButton(group, size);
        });
}
