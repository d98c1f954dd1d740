// The song selection's template on the 1920 × 1080 canvas: the carousel on the left, the selected
// song's title, difficulty tabs and big panel on the right, the character between them, the buttons
// along the bottom.
#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "songs/screens/DifficultyLook.h"
#include "songs/screens/ElementSongMain.h"
#include "songs/screens/GroupSongInfo.h"
#include "songs/screens/MainUI_ChooseMusic.h"
#include "songs/screens/SongScreenArt.h"
#include "songs/screens/SongScrollView.h"
#include "widgets/screen/GroupAccountTop.h"
#include "widgets/screen/ScreenArt.h"
#include "widgets/screen/ScreenLayout.h"
#include "widgets/screen/WidgetTemplates.h"

namespace {

using L = ScreenLayout;
using engine::TextAnchor;

// The centre of the right column: the five tabs spread around it and the big element sits on it.
// That element is 760 wide, so its left edge is 420 - 380 = 40, the value HeaderLeft repeats; the
// two have to move together.
constexpr float RightX = 420.0f;
// The left edge of the selected song's title lines (the big element's left edge).
constexpr float HeaderLeft = 40.0f;

// The last parameter is the colour the box is created with, before the sprite is put on it.
// Positions are those of a box's centre, measured from the middle of its parent, as in the whole
// template.
engine::ui::Image& Art(engine::GameObject& parent, std::string name, engine::Vector2 position,
                       engine::Vector2 size, const std::string& sprite, engine::Color until = L::PanelLight) {
    engine::ui::Image& image = L::Box(parent, std::move(name), position, size, until);
    SongScreenArt::Put(image, sprite);
    return image;
}

// A button drawn with a sprite of the song screens' atlas, with an optional caption.
engine::ui::Button& ArtButton(engine::GameObject& parent, std::string name, engine::Vector2 position,
                              engine::Vector2 size, const std::string& sprite, const std::string& key = "",
                              int fontSize = 34) {
    engine::ui::Button& button = L::Button(parent, std::move(name), position, size, L::PanelLight, "", "");
    if (auto* image = button.GetGameObject().GetComponent<engine::ui::Image>())
        SongScreenArt::Put(*image, sprite);
    if (!key.empty())
        L::Caption(button.GetGameObject(), "Text", {0.0f, 0.0f}, size, fontSize, "MainGame", key, L::Body);
    return button;
}

}  // namespace

// Registers a builder under the MainUI bundle and the screen's template name. The builder captures
// nothing: it grows the whole tree from the root it is handed, keeps the parts in local references
// and hands them to the components once they exist, with the screen component last. Parts are
// wired by reference, so repeated names such as TextSongName or ButtonBack under different parents
// cause no mix-up here.
void MainUI_ChooseMusic::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), TemplateName, [](engine::GameObject& root) {
            L::Stretch(root);
            // All visible parts hang below this one group, so the screen can treat them as a whole
            // through Content, while its own component sits on the root above.
            engine::ui::CanvasGroup& content = L::Group(root, "Content");
            engine::GameObject& page = content.GetGameObject();
            // A dark veil over the blurred album keeps the texts readable.
            L::Box(page, "ImageVeil", {0.0f, 0.0f}, {1920.0f, 1080.0f},
                   engine::Color{0.03f, 0.04f, 0.09f, 0.45f});

            // The carousel.
            engine::GameObject& strip = L::Node(page, "SongScrollView", {-560.0f, -10.0f}, {660.0f, 740.0f});
            // Fully transparent, yet a raycast target over the whole strip, so a drag that starts
            // between two cells still hits the carousel.
            engine::ui::Image& touch = L::Box(strip, "ImageTouch", {0.0f, 0.0f}, {660.0f, 740.0f},
                                              engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
            touch.SetRaycastTarget(true);
            auto& stripGroup = strip.AddComponent<engine::ui::CanvasGroup>();
            auto& scroller = strip.AddComponent<engine::ui::RecyclingScroller>();
            scroller.SetAxis(engine::ui::RecyclingScroller::Axis::Vertical);
            // The gap is the stride less 130, so a cell 130 high moves the list on by exactly one
            // CellStride. A change of the cell's height has to be repeated here.
            scroller.SetSpacing(SongScrollView::CellStride - 130.0f);
            scroller.SetSnapAnchor(0.5f);
            scroller.SetSnapping(true);
            auto& view = strip.AddComponent<SongScrollView>();
            view.Scroller = scroller;
            view.ContentRoot = stripGroup;

            engine::ui::Image& character =
                L::Box(page, "ImageCharacter", {-120.0f, -170.0f}, {240.0f, 460.0f}, engine::Color::White());
            character.SetPreserveAspect(true);
            // No picture is set here, so the object starts hidden; a plain white box would show
            // otherwise.
            character.GetGameObject().SetActive(false);

            // The selected song's title lines, below the top bar and left of its slide button.
            engine::ui::Text& songName = L::Label(page, "TextSongName", {HeaderLeft + 295.0f, 335.0f},
                                                  {590.0f, 70.0f}, 56, L::Title, TextAnchor::MiddleLeft);
            engine::ui::Text& artist = L::Label(page, "TextArtistName", {HeaderLeft + 235.0f, 262.0f},
                                                {470.0f, 44.0f}, 34, L::Body, TextAnchor::MiddleLeft);
            engine::ui::Text& bpm = L::Label(page, "TextBPM", {650.0f, 262.0f}, {260.0f, 40.0f}, 28, L::Body,
                                             TextAnchor::MiddleRight);

            // The difficulty tabs.
            engine::ui::CanvasGroup& tabsGroup = L::Group(page, "UIDiffGroup");
            engine::GameObject& tabs = tabsGroup.GetGameObject();
            auto& toggleGroup = tabs.AddComponent<engine::ui::ToggleGroup>();
            // Tapping the chosen tab again must not switch it off, or no difficulty would be
            // selected.
            toggleGroup.SetAllowSwitchOff(false);
            // Slot i holds difficulty i + 1: names, sprites, colours and text keys count from 1,
            // the array from 0. The screen receives the array as a whole in this order.
            std::array<DiffcultyElement, 5> elements;
            for (int i = 0; i < 5; ++i) {
                // The middle tab, i = 2, sits on RightX. The centres are 28, 224, 420, 616 and
                // 812; with tabs 190 wide, a step of 196 leaves 6 between neighbours.
                const float x = RightX + static_cast<float>(i - 2) * 196.0f;
                engine::GameObject& slot =
                    L::Node(tabs, "Diffculty" + std::to_string(i + 1), {x, 190.0f}, {190.0f, 96.0f});
                engine::ui::Image& back = Art(slot, "ImageBg", {0.0f, 0.0f}, {190.0f, 96.0f},
                                              SongScreenArt::Tab(i + 1), DifficultyLook::Color(i + 1));
                // The toggle sits on the image's object, not on the slot, so this image has to
                // take the touch.
                back.SetRaycastTarget(true);
                auto& toggle = back.GetGameObject().AddComponent<engine::ui::Toggle>();
                toggle.SetGroup(&toggleGroup);
                engine::GameObject& tab = back.GetGameObject();
                // The tab's lower edge is at -48 and this bar covers -58 to -50, so it shows as a
                // separate line under the tab.
                engine::ui::Image& marker = L::Box(tab, "ImageOn", {0.0f, -54.0f}, {120.0f, 8.0f}, L::Title);
                // The name within the tab's slanted sides, clear of its top edge and the level below.
                engine::ui::Text& title =
                    L::Caption(tab, "TextDiffcultyTitle", {0.0f, 24.0f}, {150.0f, 32.0f}, 22, "MainGame",
                               "Diff" + std::to_string(i + 1), engine::Color::White());
                // Set 6 left of the centre, leaving the right side for the plus sign, which is an
                // object of its own so that it can be shown apart from the number.
                engine::ui::Text& number = L::Label(tab, "TextDiffcultyNumber", {-6.0f, -14.0f},
                                                    {80.0f, 48.0f}, 42, engine::Color::White());
                engine::ui::Text& plus =
                    L::Label(tab, "TextPlus", {36.0f, -6.0f}, {30.0f, 36.0f}, 30, engine::Color::White());
                plus.SetText("+");
                DiffcultyElement& element = elements[static_cast<size_t>(i)];
                element.ToggleDiffculty = toggle;
                element.TextDiffcultyTitle = title;
                element.TextDiffcultyNumber = number;
                element.TextPlus = plus;
                element.ImageBg = back;
                element.OnMarker = &marker.GetGameObject();
            }

            // The big element of the selected song.
            engine::GameObject& mainObject =
                L::Node(page, "ElementSongMain", {RightX, -160.0f}, {760.0f, 560.0f});
            auto& mainGroup = mainObject.AddComponent<engine::ui::CanvasGroup>();
            Art(mainObject, "ImagePanel", {0.0f, 0.0f}, {760.0f, 560.0f}, SongScreenArt::SongPanel, L::Panel);
            engine::ui::Image& album =
                L::Box(mainObject, "ImageAlbum", {-190.0f, 60.0f}, {300.0f, 300.0f}, L::PanelLight);
            // Same centre and size as the album, and one object, so the shade and the lock icon
            // can appear and vanish together through GroupLock.
            engine::GameObject& lock = L::Node(mainObject, "GroupLock", {-190.0f, 60.0f}, {300.0f, 300.0f});
            L::Box(lock, "ImageShade", {0.0f, 0.0f}, {300.0f, 300.0f},
                   engine::Color{0.0f, 0.0f, 0.0f, 0.45f});
            engine::ui::Image& lockIcon = L::Box(lock, "ImageLock", {0.0f, 0.0f}, {120.0f, 120.0f}, L::Title);
            L::AtlasSprite(lockIcon, ScreenArt::Atlas, ScreenArt::IconLock);
            engine::ui::Text& tip =
                L::Label(mainObject, "TextUnlockTip", {-190.0f, -150.0f}, {320.0f, 80.0f}, 26, L::Title);
            // The name above the rank's place, beside the album.
            engine::ui::Text& mainName = L::Label(mainObject, "TextSongName", {170.0f, 222.0f},
                                                  {380.0f, 56.0f}, 36, L::Body, TextAnchor::MiddleLeft);
            engine::ui::Image& badge = L::Box(mainObject, "ImageDifficultyBack", {60.0f, 120.0f},
                                              {120.0f, 56.0f}, DifficultyLook::Color(2));
            engine::ui::Text& mainLevel = L::Label(badge.GetGameObject(), "TextDiffcultyNumber",
                                                   {-8.0f, 0.0f}, {80.0f, 50.0f}, 40, engine::Color::White());
            engine::ui::Text& mainPlus = L::Label(badge.GetGameObject(), "TextPlus", {40.0f, 8.0f},
                                                  {30.0f, 36.0f}, 30, engine::Color::White());
            mainPlus.SetText("+");
            engine::ui::Image& mainMark =
                L::Box(mainObject, "ImageAPMark", {180.0f, 120.0f}, {80.0f, 80.0f}, engine::Color::White());
            mainMark.GetGameObject().SetActive(false);

            // The best result and the rank, read from the record of the chart; the Perfect+ count ends
            // clear of the panel's frame.
            L::Caption(mainObject, "TextBestTitle", {160.0f, 56.0f}, {360.0f, 36.0f}, 26, "MainGame",
                       "BestScore", L::Dim, TextAnchor::MiddleLeft);
            // Score and Perfect+ count read as one line: the score is right-aligned and ends at 60
            // + 160 = 220, the count starts at 293 - 63 = 230 and its box ends at 356, with the
            // element's edge at 380.
            engine::ui::Text& best = L::Label(mainObject, "TextHighestScore", {60.0f, 8.0f}, {320.0f, 70.0f},
                                              58, L::Body, TextAnchor::MiddleRight);
            engine::ui::Text& bestPerfect = L::Label(mainObject, "TextHighestPerfect", {293.0f, 0.0f},
                                                     {126.0f, 50.0f}, 36, L::Title, TextAnchor::MiddleLeft);
            // Lies inside the big element but is handed to the screen, like the two result texts
            // and the song information button; the element's component doesn't get them.
            engine::ui::Image& rank =
                L::Box(mainObject, "ImageRank", {290.0f, 135.0f}, {110.0f, 110.0f}, engine::Color::White());

            engine::ui::Button& start = ArtButton(mainObject, "ButtonThis", {180.0f, -170.0f},
                                                  {300.0f, 110.0f}, SongScreenArt::PlayButton);
            engine::ui::Image* play = start.GetGameObject().GetComponent<engine::ui::Image>();
            engine::GameObject& forSale =
                L::Node(mainObject, "GroupChartUnlock", {180.0f, -84.0f}, {300.0f, 50.0f});
            engine::ui::Image& coin = L::Box(forSale, "ImageCoin", {-70.0f, 0.0f}, {44.0f, 44.0f}, L::Title);
            // The number in the sprite's name is the item id that the start button's code uses for
            // music coins.
            L::AtlasSprite(coin, "ItemAtlas", "Item_100004");
            engine::ui::Text& price = L::Label(forSale, "TextUnlockCoin", {30.0f, 0.0f}, {140.0f, 48.0f}, 36,
                                               engine::Color::White(), TextAnchor::MiddleLeft);
            // The price starts hidden. It lies just above the start button: its lower edge is at
            // -109, the button's upper edge at -115.
            forSale.SetActive(false);

            engine::ui::Button& songTip =
                ArtButton(mainObject, "ButtonSongTip", {-190.0f, -200.0f}, {240.0f, 70.0f},
                          SongScreenArt::InfoButton, "SongInfo", 30);
            // The caption beside the button's "i".
            if (engine::GameObject* caption = songTip.GetGameObject().FindChild("Text")) {
                // ArtButton centres the caption over the full 240. Moved by 24 and cut to 180 it
                // runs from -66 to 114, within the button's right edge at 120.
                caption->GetRectTransform()->SetAnchoredPosition({24.0f, 0.0f});
                caption->GetRectTransform()->SetSizeDelta({180.0f, 70.0f});
            }

            // The component is added once its parts exist, and its fields are filled only after
            // AddComponent returns, so nothing may rely on them while it is being added. The same
            // holds for the other components wired here.
            auto& element = mainObject.AddComponent<ElementSongMain>();
            element.ButtonThis = start;
            element.TextSongName = mainName;
            element.TextDiffcultyNumber = mainLevel;
            element.TextPlus = mainPlus;
            element.ImageAPMark = mainMark;
            element.ImageAlbum = album;
            element.TextUnlockTip = tip;
            element.GroupChartUnlock = &forSale;
            element.TextUnlockCoin = price;
            element.ImagePlay = play;
            element.GroupLock = &lock;
            element.ImageDifficultyBack = badge;
            element.Root = mainGroup;

            // The song information panel, over the carousel's place, below the difficulty tabs and above
            // the bottom row.
            engine::GameObject& info = L::Node(page, "GroupSongInfo", {-340.0f, -146.0f}, {1100.0f, 760.0f});
            // The node is 760 high but the panel drawn is 560: on the page it runs from -426 to
            // 134, between the upper edge of the captioned bottom buttons at -438 and the tabs'
            // lower edge at 142.
            Art(info, "ImagePanel", {0.0f, 0.0f}, {1100.0f, 560.0f}, SongScreenArt::CardFrame, L::Panel);
            engine::ui::Image& infoAlbum =
                L::Box(info, "ImageAlbum", {-330.0f, 40.0f}, {320.0f, 320.0f}, L::PanelLight);
            engine::ui::Text& infoName = L::Label(info, "TextSongName", {200.0f, 200.0f}, {640.0f, 64.0f}, 48,
                                                  L::Title, TextAnchor::MiddleLeft);
            engine::ui::Text& infoArtist = L::Label(info, "TextArtistName", {200.0f, 140.0f}, {640.0f, 44.0f},
                                                    32, L::Body, TextAnchor::MiddleLeft);
            engine::GameObject& lyricsBox = L::Node(info, "GroupLyrics", {200.0f, -60.0f}, {640.0f, 320.0f});
            engine::ui::Text& lyrics = L::Label(lyricsBox, "TextLyrics", {0.0f, 0.0f}, {640.0f, 320.0f}, 26,
                                                L::Body, TextAnchor::UpperLeft);
            // On the panel's corner, clear of the album.
            engine::ui::Button& infoBack = ArtButton(info, "ButtonBack", {-520.0f, 262.0f}, {110.0f, 110.0f},
                                                     SongScreenArt::RoundButton);
            auto& songInfo = info.AddComponent<GroupSongInfo>();
            songInfo.ImageAlbum = infoAlbum;
            songInfo.TextSongName = infoName;
            songInfo.TextArtistName = infoArtist;
            songInfo.TextLyrics = lyrics;
            songInfo.LyricsBox = &lyricsBox;
            songInfo.ButtonBack = infoBack;
            info.SetActive(false);

            // The bottom row.
            engine::ui::Button& back = ArtButton(page, "ButtonBack", {-880.0f, -480.0f}, {110.0f, 110.0f},
                                                 SongScreenArt::RoundButton);
            // Empty table and key: the caption isn't fixed, so a separate label is added on top
            // and handed to the screen as TextSort. The folder button is built the same way.
            engine::ui::Button& sort =
                L::Button(page, "ButtonSort", {-660.0f, -480.0f}, {280.0f, 84.0f}, L::PanelLight, "", "", 32);
            engine::ui::Text& sortText =
                L::Label(sort.GetGameObject(), "TextSort", {0.0f, 0.0f}, {260.0f, 80.0f}, 32);
            engine::ui::Button& folder = L::Button(page, "ButtonFolder", {-360.0f, -480.0f}, {280.0f, 84.0f},
                                                   L::PanelLight, "", "", 32);
            engine::ui::Text& folderText =
                L::Label(folder.GetGameObject(), "TextFolder", {0.0f, 0.0f}, {260.0f, 80.0f}, 32);
            engine::ui::Button& tutorial = L::Button(page, "ButtonTutorial", {-100.0f, -480.0f},
                                                     {200.0f, 84.0f}, L::Step, "MainGame", "Tutorial", 32);
            engine::ui::Button& setting =
                L::Button(page, "ButtonSetting", {870.0f, 300.0f}, {100.0f, 100.0f}, L::PanelLight, "", "");
            engine::ui::Image& gear = L::Box(setting.GetGameObject(), "ImageIcon", {0.0f, 0.0f},
                                             {90.0f, 90.0f}, engine::Color{1.0f, 1.0f, 1.0f, 0.3f});
            L::AtlasSprite(gear, ScreenArt::Atlas, ScreenArt::IconSettings);

            GroupAccountTop& top = WidgetTemplates::AccountTop(page);

            // Added last, when each part it refers to exists. The carousel, the big element and
            // the information panel are handed over as components that are already wired, so the
            // screen reaches their inner parts through them.
            auto& screen = root.AddComponent<MainUI_ChooseMusic>();
            screen.Content = content;
            screen.songScrollView = view;
            screen.TextSongName = songName;
            screen.TextArtistName = artist;
            screen.TextBPM = bpm;
            screen.ImageRank = rank;
            screen.ButtonSongTip = songTip;
            screen.TextHighestScore = best;
            screen.TextHighestPerfect = bestPerfect;
            screen.elementSongMain = element;
            screen.DiffcultyElements = elements;
            screen.groupSongInfo = songInfo;
            screen.ImageCharacter = character;
            screen.ButtonSort = sort;
            screen.TextSort = sortText;
            screen.ButtonFolder = folder;
            screen.TextFolder = folderText;
            screen.ButtonBack = back;
            screen.ButtonSetting = setting;
            screen.ButtonTutorial = tutorial;
            screen.groupAccountTop = top;
            screen.UIDiffGroup = tabsGroup;
        });
}
