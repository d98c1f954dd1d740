// The result screen's template on the 1920 × 1080 canvas: the song's album and titles on the left,
// the score panel with the rank plate and the marks in the middle, the hit counts on the right, the
// exit buttons along the bottom.
#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "songs/screens/MainUI_Total.h"
#include "songs/screens/SongDifficultyBadge.h"
#include "songs/screens/SongScreenArt.h"
#include "widgets/screen/GroupAccountTop.h"
#include "widgets/screen/ScreenLayout.h"
#include "widgets/screen/WidgetTemplates.h"

// Registers the builder for the result screen. Children are made from back to front, which is why
// the veil comes first and the halo before its panel. Everything is built in its active state;
// InfoReset hides the marks, exits and gold figures when a showing starts.
void MainUI_Total::RegisterTemplate() {
    using L = ScreenLayout;
    using engine::TextAnchor;
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), TemplateName, [](engine::GameObject& root) {
            L::Stretch(root);
            root.AddComponent<engine::ui::CanvasGroup>();
            L::Box(root, "ImageVeil", {0.0f, 0.0f}, {1920.0f, 1080.0f},
                   engine::Color{0.02f, 0.03f, 0.08f, 0.5f});

            // The song.
            engine::ui::Image& album =
                L::Box(root, "ImageMusicPicture", {-700.0f, 110.0f}, {360.0f, 360.0f}, L::PanelLight);
            // The title and the badge share the album's centre at x -700, so the song's details
            // form one column. At 460 wide the title reaches 50 beyond the 360 wide album on each
            // side.
            engine::ui::Text& name =
                L::Label(root, "TextSongName", {-700.0f, -120.0f}, {460.0f, 70.0f}, 48, L::Title);
            const SongDifficultyBadge::Parts badge = SongDifficultyBadge::Build(root, {-700.0f, -220.0f});

            // The score. After an all-Perfect+ play a gold halo shows round the panel (it lies behind it) and
            // the score and its count turn gold in their own places (the plain figures hide meanwhile).
            engine::ui::Image& effect = L::Box(root, "ObjectScoreEffect", {-20.0f, 160.0f}, {904.0f, 324.0f},
                                               engine::Color{1.0f, 0.80f, 0.28f, 0.55f});
            // The panel has the halo's centre but is 24 smaller in both directions, so 12 units of
            // gold stay visible on every side. Moving or resizing one means doing the same to the
            // other.
            engine::ui::Image& panel =
                L::Box(root, "ImageScorePanel", {-20.0f, 160.0f}, {880.0f, 300.0f}, L::Panel);
            SongScreenArt::Put(panel, SongScreenArt::ScorePanel);
            engine::GameObject& scoreObject = panel.GetGameObject();
            L::Caption(scoreObject, "TextScoreTitle", {-300.0f, 110.0f}, {240.0f, 40.0f}, 30, "MainGame",
                       "Score", L::Dim, TextAnchor::MiddleLeft);
            // The score is right-aligned and ends at x 240 (-40 plus half of 560); the Perfect+
            // count is left-aligned and starts at 250. The gap between them therefore stays at 10
            // however many digits either has.
            engine::ui::Text& score = L::Label(scoreObject, "TextScore", {-40.0f, 20.0f}, {560.0f, 140.0f},
                                               110, L::Body, TextAnchor::MiddleRight);
            engine::ui::Text& perfect = L::Label(scoreObject, "TextPerfect", {350.0f, 4.0f}, {200.0f, 70.0f},
                                                 56, L::Title, TextAnchor::MiddleLeft);
            L::Caption(scoreObject, "TextBestTitle", {-300.0f, -90.0f}, {240.0f, 40.0f}, 28, "MainGame",
                       "BestScore", L::Dim, TextAnchor::MiddleLeft);
            // The best figures are paired in the same way: the score ends at 180 and its Perfect+
            // count starts at 192.
            engine::ui::Text& high = L::Label(scoreObject, "TextHighScore", {60.0f, -90.0f}, {240.0f, 50.0f},
                                              40, L::Body, TextAnchor::MiddleRight);
            engine::ui::Text& highPerfect = L::Label(scoreObject, "TextHighPerfect", {262.0f, -94.0f},
                                                     {140.0f, 40.0f}, 30, L::Title, TextAnchor::MiddleLeft);
            // The panel's lower edge is at -150 and this plate is centred on -160, so it straddles
            // the edge.
            engine::ui::Image& record = L::Box(scoreObject, "ImageNewRecord", {300.0f, -160.0f},
                                               {220.0f, 77.0f}, engine::Color{0.9f, 0.3f, 0.3f, 1.0f});
            SongScreenArt::Put(record, SongScreenArt::NewRecord);
            // Position, size, font size and alignment repeat those of TextScore, as TextPerfectPus
            // repeats TextPerfect. ShowAPPus swaps one for the other, and any difference would
            // make the figures jump.
            engine::ui::Text& scorePus =
                L::Label(scoreObject, "TextScorePus", {-40.0f, 20.0f}, {560.0f, 140.0f}, 110,
                         MainUI_Total::AllPerfectColor, TextAnchor::MiddleRight);
            engine::ui::Text& perfectPus =
                L::Label(scoreObject, "TextPerfectPus", {350.0f, 4.0f}, {200.0f, 70.0f}, 56,
                         MainUI_Total::AllPerfectColor, TextAnchor::MiddleLeft);

            // The rank covers x -330 to -90 and the play mark -10 to 130. The notice for automatic
            // play runs from -390 to 230 across both places, which works because RunPresentation
            // shows either the notice or the two pictures.
            engine::ui::Image& rank =
                L::Box(root, "ImageRank", {-210.0f, -170.0f}, {240.0f, 240.0f}, engine::Color::White());
            engine::ui::Image& mark =
                L::Box(root, "ImageAPMark", {60.0f, -170.0f}, {140.0f, 140.0f}, engine::Color::White());
            // In their place after a play that automatic play judged.
            engine::ui::Text& notRecorded =
                L::Caption(root, "TextNotRecorded", {-80.0f, -170.0f}, {620.0f, 120.0f}, 44, "MainGame",
                           MainUI_Total::NotRecordedKey, L::Title);

            // The hit counts.
            engine::ui::Image& counts =
                L::Box(root, "ImageCounts", {680.0f, 60.0f}, {560.0f, 440.0f}, L::Panel);
            SongScreenArt::Put(counts, SongScreenArt::CountsPanel);
            std::array<engine::ObjRef<engine::ui::Text>, 5> hits;
            // The order has to match HitCount and the counts array in RunPresentation, which fill
            // the texts by index: Grade3 is the Perfect row and MaxCombo the last.
            static const char* const keys[5] = {"Grade3", "Grade2", "Grade1", "Grade0", "MaxCombo"};
            for (int i = 0; i < 5; ++i) {
                // The panel is 440 high, so its top lies at 220. The first row sits 62 below that
                // at 158, and steps of 79 bring the fifth to -158, which leaves equal space above
                // and below.
                const float y = 220.0f - 62.0f - static_cast<float>(i) * 79.0f;
                L::Caption(counts.GetGameObject(), std::string("TextHitTitle") + keys[i], {-80.0f, y},
                           {300.0f, 50.0f}, 32, "MainGame", keys[i], L::Body, TextAnchor::MiddleLeft);
                // The key is part of each object's name, so the five rows can be told apart. The
                // numbers are right-aligned and end at x 250, 30 short of the panel's edge.
                hits[static_cast<size_t>(i)] =
                    &L::Label(counts.GetGameObject(), std::string("TextHitTimes") + keys[i], {150.0f, y},
                              {200.0f, 50.0f}, 40, L::Title, TextAnchor::MiddleRight);
            }

            // The message has a parent node of its own, and the screen keeps both: UploadPanel to
            // show or hide the group, TextUploadMessage to change the words.
            engine::GameObject& upload = L::Node(root, "GroupUpload", {680.0f, -220.0f}, {560.0f, 50.0f});
            engine::ui::Text& uploadText =
                L::Label(upload, "TextUploadMessage", {0.0f, 0.0f}, {560.0f, 50.0f}, 26, L::Dim);

            // The exits.
            engine::ui::Button& work = L::Button(root, "ButtonWorkInfo", {-700.0f, -440.0f}, {300.0f, 96.0f},
                                                 L::Step, "MainGame", "WorkInfo", 34);
            // The three exits on the right stand at fixed places: map from 10 to 310, retry from
            // 320 to 620, next from 640 to 920. Hiding one does not move the others, so next stays
            // in its corner.
            engine::ui::Button& map = L::Button(root, "ButtonMap", {160.0f, -440.0f}, {300.0f, 96.0f},
                                                L::Island, "MainGame", "ToIsland", 36);
            engine::ui::Button& retry = L::Button(root, "ButtonRetry", {470.0f, -440.0f}, {300.0f, 96.0f},
                                                  L::Cancel, "MainGame", "Retry", 36);
            engine::ui::Button& next = L::Button(root, "ButtonNext", {780.0f, -440.0f}, {280.0f, 96.0f},
                                                 L::Confirm, "MainGame", "Next", 36);

            // The account bar is made after the other children, so it lies above them.
            GroupAccountTop& top = WidgetTemplates::AccountTop(root);

            // Awake connects only the buttons it finds set, so these references have to be in
            // place by the time it runs. A button without an assignment here would show but do
            // nothing.
            auto& screen = root.AddComponent<MainUI_Total>();
            screen.ImageMusicPicture = album;
            screen.TextSongName = name;
            screen.ImageDifficulty = badge.badge;
            screen.TextDifficulty = badge.name;
            screen.TextDifficultyNumber = badge.level;
            screen.TextPlus = badge.plus;
            screen.ImageRank = rank;
            screen.TextScore = score;
            screen.TextPerfect = perfect;
            screen.TextScorePus = scorePus;
            screen.TextPerfectPus = perfectPus;
            // The halo, like the new-record plate and the upload group, is kept as a plain object,
            // because the screen only switches it on and off.
            screen.ScoreEffect = &effect.GetGameObject();
            screen.TextHighScore = high;
            screen.TextHighPerfect = highPerfect;
            // The whole array is handed over at once, so the index of each row stays as it was in
            // the loop.
            screen.TextHitTimes = hits;
            screen.ImageAPMark = mark;
            screen.ImageNewRecord = &record.GetGameObject();
            screen.TextNotRecorded = notRecorded;
            screen.groupAccountTop = top;
            screen.ButtonWorkInfo = work;
            screen.ButtonNext = next;
            screen.ButtonRetry = retry;
            screen.ButtonMap = map;
            screen.TextUploadMessage = uploadText;
            screen.UploadPanel = &upload;
        });
}
