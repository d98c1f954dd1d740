// What keeps every screen legible: each label of every screen and popup template, filled with its
// longest sample text in each of the four languages, lays out at least its first line, and no two
// labels of one template overlap unless the template means them to; every string key the templates
// name has its text in all four tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameSetup.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/StringTables.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/testing/TestFolder.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "ui/layout/LocalizedText.h"
#include "ui/station/UIStation.h"
#include "ui/station/UiRoot.h"

namespace {

// Label pairs a template draws over one another on purpose (template, label, label).
struct MeantOverlap {
    const char* templateName;
    const char* a;
    const char* b;
};
const std::vector<MeantOverlap> kMeantOverlaps = {
    // The purchase prompt spreads the buttons it shows over its width when it opens.
    {"PopupUI_OptionsWindow", "PopupGroup/ButtonAds/Text", "PopupGroup/ButtonConfirm/Text"},
    {"PopupUI_OptionsWindow", "PopupGroup/ButtonBuy/Text", "PopupGroup/ButtonConfirm/Text"},
    {"PopupUI_OptionsWindow", "PopupGroup/ButtonAds/Text", "PopupGroup/ButtonConfirm"},
    {"PopupUI_OptionsWindow", "PopupGroup/ButtonBuy/Text", "PopupGroup/ButtonConfirm"},
    // Sign-ins this game does not offer: their buttons never show.
    {"PopupUI_AccountLogin", "PopupGroup/ButtonBind_FB/Text", "PopupGroup/TextLoginInfo"},
    // The selection mark is a frame around the cell.
    {"ElementSelectItemNew", "TextItemCount", "ObjSelect"},
    {"ElementSelectItemNew", "TextLevel", "ObjSelect"},
    // A picker entry shows a piece's level or an item's count and default mark, never both.
    {"ElementSelectItemNew", "TextLevel", "TextItemCount"},
    {"ElementSelectItemNew", "TextLevel", "ObjDefProps"},
};

// Labels whose box a screen of another part of the game still has to size for its line (a drop they
// show is reported there).
const std::set<std::string> kSizedElsewhere = {"Stage/UICombo: UI_Combo/ComboObj/ComboText"};

// Panels that open over the screen on request, with a background of their own: their labels cover
// what lies beneath them on purpose.
const std::set<std::string> kOverlays = {"GroupCollectionDetails", "GroupSongInfo", "GroupSelectMap",
                                         // placed apart by the work result's presentation as it plays
                                         "RectTransformCharacterGroup", "RectTransformRewardGroup",
                                         // an option event's award, over its options once one is chosen
                                         "CanvasGroupAwardGroup",
                                         // a dialogue's title banner, before its lines and choices
                                         "RectTransformStart",
                                         // a building popup's row states: the level lock, the cover of a
                                         // row while another product is made, the making tip, the place
                                         // that buys one more; the reinforcement page's notices
                                         "ObjectBlock", "ObjectBlockMake", "TipMaking", "ButtonAddSpace",
                                         "ObjectMaxLevel", "ObjectHint",
                                         // the completed stamp over the work's mini-map
                                         "GroupCompletedInfo",
                                         // the challenge panel over the mission's mini-map, and its
                                         // outcome stamps over the point it decided
                                         "GroupChallengeEvent", "ImageClear", "ImageFailed"};

struct Label {
    std::string path;  // names from the template root down
    engine::ui::Text* text = nullptr;
    engine::ui::Image* image = nullptr;  // a picture instead of a label
    int order = 0;                       // drawn after everything of a lower order
    // The hidden objects on the way from the root: the label shows only with them.
    std::vector<const engine::GameObject*> hiddenWith;
    // The objects on the way that show one at a time among their siblings (pages, an input field's
    // text and placeholder), each with its parent.
    std::vector<std::pair<const engine::GameObject*, const engine::GameObject*>> alternatives;
    // The overlay panel the label lies on, if any.
    const engine::GameObject* overlay = nullptr;
};

// Objects of one parent that show one at a time: pages ("Page0", "Page1", ...), and these pairs.
const std::vector<std::pair<std::string, std::string>> kAlternatives = {
    {"ETCListObj", "StaffObj"},     // the settings' other page: its list, or the credits in its place
    {"ObjectText", "ObjectImage"},  // an announcement is a text or a picture
    {"TextProReady", "TextProGo"},  // the ready count, then the start
    {"TextContent", "PriceBlock"},  // the prompt's question, or the price of what it sells
    // a challenge's certain success, or its warning
    {"ObjectFastPass", "ObjectHardTip"},
    // a campfire order shows, or waits for its next one
    {"ObjectActiveGroup", "ObjectInactiveGroup"},
    // the building popups' list or the detail of one entry, the make or the reinforcement page, an
    // order or the empty board, the research button or the highest-level mark
    {"ObjectListGroup", "ObjectResearchGroup"},
    {"ObjectListGroup", "ObjectFestivalGroup"},
    {"ObjectPageMake", "PageReinforce"},
    {"ObjectExchangeGroup", "ObjectEmptyGroup"},
    {"ObjectMax", "ButtonResearch"},
    // the assignment's roster or character page; the work kind's group
    {"PopupGroup_Choose", "PopupGroup_Info"},
    {"AreaExploreGroup", "BuildingUpgradeGroup"},
    {"MissionGroup", "FestivalGroup"},
    // the character sheet's list, values or profile beside its head
    {"ListGroup", "ValuesGroup"},
    {"BaseInfoGroup", "ProfileGroup"},
    {"PageCharacterSkill", "PageCharacterUpgrade"},
    // a work's progress: play for it, or collect it
    {"ButtonPlay", "ButtonFinish"},
    // an effect line shows an item frame (equipment, prop) or a picture (skill, festival)
    {"ElementItemFrame6", "ImageSkill"},
    // the result's score and Perfect+ count, or their gold copies in their places after an all-Perfect+
    // play
    {"TextScore", "TextScorePus"},
    {"TextPerfect", "TextPerfectPus"},
};

bool IsAlternative(const engine::GameObject& object) {
    const std::string& name = object.Name();
    const bool page = name.size() > 4 && name.starts_with("Page") &&
                      std::all_of(name.begin() + 4, name.end(), [](char c) { return c >= '0' && c <= '9'; });
    return page || std::any_of(kAlternatives.begin(), kAlternatives.end(), [&name](const auto& pair) {
               return pair.first == name || pair.second == name;
           });
}

std::string PathOf(const engine::GameObject& object, const engine::GameObject& root) {
    std::string path = object.Name();
    for (const engine::GameObject* at = object.Parent(); at != nullptr && at != &root; at = at->Parent())
        path = at->Name() + "/" + path;
    return path;
}

void Collect(engine::GameObject& object, const engine::GameObject& root, Label path,
             std::vector<Label>& out) {
    if (!object.ActiveSelf())
        path.hiddenWith.push_back(&object);
    if (IsAlternative(object))
        path.alternatives.emplace_back(&object, object.Parent());
    if (kOverlays.contains(object.Name()))
        path.overlay = &object;
    if (auto* text = object.GetComponent<engine::ui::Text>()) {
        Label label = path;
        label.path = PathOf(object, root);
        label.text = text;
        label.order = static_cast<int>(out.size());
        out.push_back(std::move(label));
    }
    if (auto* image = object.GetComponent<engine::ui::Image>(); image != nullptr && image->Enabled()) {
        Label picture = path;
        picture.path = PathOf(object, root);
        picture.image = image;
        picture.order = static_cast<int>(out.size());
        out.push_back(std::move(picture));
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        Collect(*object.GetChild(i), root, path, out);
}

// Two labels can show at once when the hidden objects of one are all among those of the other, and
// they are not on two alternatives of one parent (an input field's text is the placeholder's
// alternative too).
bool ShowTogether(const Label& a, const Label& b) {
    auto within = [](const std::vector<const engine::GameObject*>& small,
                     const std::vector<const engine::GameObject*>& large) {
        return std::all_of(small.begin(), small.end(), [&large](const engine::GameObject* object) {
            return std::find(large.begin(), large.end(), object) != large.end();
        });
    };
    if (!within(a.hiddenWith, b.hiddenWith) && !within(b.hiddenWith, a.hiddenWith))
        return false;
    if (a.overlay != b.overlay)
        return false;
    for (const auto& [one, parent] : a.alternatives) {
        for (const auto& [other, otherParent] : b.alternatives) {
            if (parent == otherParent && one != other)
                return false;
        }
    }
    // An input field's placeholder shows only while its text is empty.
    auto placeholderOf = [](const Label& label, const Label& other) {
        const engine::GameObject* object = label.text != nullptr ? &label.text->GetGameObject() : nullptr;
        const engine::GameObject* otherObject =
            other.text != nullptr ? &other.text->GetGameObject() : &other.image->GetGameObject();
        return object != nullptr && object->Name() == "Placeholder" &&
               otherObject->Parent() == object->Parent();
    };
    return !placeholderOf(a, b) && !placeholderOf(b, a);
}

struct Box {
    float left, bottom, right, top;
    bool Empty() const { return right <= left || top <= bottom; }
};

// Where the laid-out glyphs put ink, in world space.
Box InkOf(engine::ui::Text& text) {
    const engine::TextLayoutResult& layout = text.Layout();
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    const engine::Transform& transform = text.GetGameObject().GetTransform();
    engine::Font& font = text.UsedFont();
    for (const engine::LaidOutCharacter& c : layout.characters) {
        const std::optional<engine::GlyphBitmap> glyph = font.Render(c.codepoint, c.fontSize, c.bold);
        if (!glyph || glyph->image.Empty())
            continue;
        const float left = c.pen.x + static_cast<float>(glyph->left);
        const float top = c.pen.y + static_cast<float>(glyph->top);
        const engine::Rect cell{left, top - static_cast<float>(glyph->image.Height()),
                                static_cast<float>(glyph->image.Width()),
                                static_cast<float>(glyph->image.Height())};
        for (const engine::Vector2 corner :
             {engine::Vector2{cell.x, cell.y}, engine::Vector2{cell.x + cell.width, cell.y + cell.height}}) {
            const engine::Vector3 world = transform.TransformPoint({corner.x, corner.y, 0.0f});
            box.left = std::min(box.left, world.x);
            box.right = std::max(box.right, world.x);
            box.bottom = std::min(box.bottom, world.y);
            box.top = std::max(box.top, world.y);
        }
    }
    return box;
}

// The picture's rectangle in world space.
Box AreaOf(const engine::ui::Image& image) {
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& corner : image.GetRectTransform().WorldCorners()) {
        box.left = std::min(box.left, corner.x);
        box.right = std::max(box.right, corner.x);
        box.bottom = std::min(box.bottom, corner.y);
        box.top = std::max(box.top, corner.y);
    }
    return box;
}

// How far two boxes overlap, in the smaller of the two directions (0 when apart or touching).
float Overlap(const Box& a, const Box& b) {
    const float x = std::min(a.right, b.right) - std::max(a.left, b.left);
    const float y = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
    return std::max(0.0f, std::min(x, y));
}

// The bytes of the first UTF-8 character.
size_t Utf8Length(const std::string& text) {
    if (text.empty())
        return 0;
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

class ScreenLegibilityTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        dataFolder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "app-legibility");
        engine::DataFolder::SetOverride(dataFolder_);
        engine::AssetCatalogue::ResetMain();
        // The game's own font: its line height is what a box must hold.
        engine::FontLibrary::Reset();
        brim::AppOptions options;
        options.headless = true;
        options.contentDirectory = BRIM_CONTENT_DIR;
        brim::GameSetup::Register(options);
        LocalizationManager::Initialize();
        ASSERT_TRUE(TableManager::Init());
        LocalSaveDataSystem::Load();
        engine::Task<void> loaded = SaveDataSystem::Instance().Load("");
        ASSERT_TRUE(StepUntil([&] { return loaded.IsCompleted(); }));
        SongLib::DataInitialize();
        station_ = &UiRoot::Build();
        StepFrame();
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        engine::DataFolder::ClearOverride();
        engine::AssetCatalogue::ResetMain();
        engine::FontLibrary::Reset();
    }

    // The longest text a label that the template leaves empty shows, by what its name says it holds.
    static std::string SampleFor(const std::string& path) {
        std::string longestSong, longestArtist;
        for (const SongLib::SongPtr& song : SongLib::Songs()) {
            if (song->SongName().size() > longestSong.size())
                longestSong = song->SongName();
            if (song->SongArtist().size() > longestArtist.size())
                longestArtist = song->SongArtist();
        }
        const std::string name = path.substr(path.rfind('/') + 1);
        auto longestOf = [](const char* table, std::vector<std::string> keys) {
            std::string longest;
            for (const std::string& key : keys) {
                const std::string text = LocalizationManager::GetTranslation(table, key);
                if (text.size() > longest.size())
                    longest = text;
            }
            return longest;
        };
        if (name == "TextDifficulty" || name == "TextDiffcultyTitle")
            return longestOf("MainGame", {"Diff1", "Diff2", "Diff3", "Diff4", "Diff5"});
        if (name == "TextSort")
            return longestOf("MainGame", {"Default", "Difficulty", "SongName", "SongArtist", "Score"});
        if (name == "TextFolder")
            return longestOf("MainGame", {"NONE", "Unlock"});
        if (name == "TextStaff")
            return engine::Resources::LoadText("StaffList.txt").value_or("");
        if (Contains(name, "AddRating"))
            return "+8.88";
        if (Contains(name, "Rating"))
            return "88<size=20>.88</size>";
        if (Contains(name, "SongName"))
            return longestSong;
        if (Contains(name, "Artist"))
            return longestArtist;
        if (Contains(name, "Perfect"))
            return ".8888";
        if (Contains(name, "Score"))
            return "1000000";
        // (a chart's level)
        if (Contains(name, "Number") || name == "TextDiff")
            return "88";
        if (Contains(name, "HitTimes") || Contains(name, "Count"))
            return "8888";
        return "Sample 88";
    }

    UIStation* station_ = nullptr;
    std::filesystem::path dataFolder_;
};

TEST_F(ScreenLegibilityTest, EveryLabelShowsItsFirstLineAndNoTwoLabelsOverlap) {
    engine::GameObject* layer = &station_->RectTransformMainUIShow()->GetGameObject();
    const std::vector<engine::Templates::Entry> templates = engine::Templates::List(true);
    size_t labels = 0;
    std::set<std::string> seen;
    for (int language = 0; language < 4; ++language) {
        LocalizationManager::ChangeLanguage(language);
        for (const engine::Templates::Entry& entry : templates) {
            engine::GameObject* root = engine::Templates::Instantiate(entry.group, entry.name, layer);
            ASSERT_NE(root, nullptr) << entry.name;
            StepFrame();
            std::vector<Label> found;
            Collect(*root, *root, Label{}, found);
            std::vector<std::pair<Label*, Box>> inked;
            for (Label& label : found) {
                if (label.text == nullptr)
                    continue;
                engine::ui::Text& text = *label.text;
                if (text.GetText().empty())
                    text.SetText(SampleFor(label.path));
                ++labels;
                if (text.GetVerticalOverflow() == engine::ui::Text::VerticalOverflow::Truncate) {
                    // The longest text, and its first character alone (a text that wraps can hide a
                    // box too short for one line).
                    const std::string sample = text.GetText();
                    const size_t first = std::min(sample.size(), Utf8Length(sample));
                    const bool sizedElsewhere = kSizedElsewhere.contains(entry.name + ": " + label.path);
                    for (const std::string& shown : {sample, sample.substr(0, first)}) {
                        text.SetText(shown);
                        EXPECT_TRUE(sizedElsewhere || !text.Layout().characters.empty())
                            << entry.name << ": " << label.path << " drops \"" << shown << "\" (font "
                            << text.FontSize() << " in a box " << text.GetRectTransform().GetRect().height
                            << " high), language " << language;
                    }
                    text.SetText(sample);
                }
                const Box ink = InkOf(text);
                if (!ink.Empty())
                    inked.emplace_back(&label, ink);
            }
            auto meant = [&](const Label& a, const Label& b) {
                return std::any_of(kMeantOverlaps.begin(), kMeantOverlaps.end(), [&](const MeantOverlap& m) {
                    return entry.name == m.templateName &&
                           ((a.path == m.a && b.path == m.b) || (a.path == m.b && b.path == m.a));
                });
            };
            for (size_t i = 0; i < inked.size(); ++i) {
                const Label& a = *inked[i].first;
                for (size_t j = i + 1; j < inked.size(); ++j) {
                    const Label& b = *inked[j].first;
                    if (!ShowTogether(a, b) || Overlap(inked[i].second, inked[j].second) < 1.0f ||
                        meant(a, b))
                        continue;
                    const std::string pair = entry.name + ": " + a.path + " and " + b.path;
                    if (seen.insert(pair).second)
                        ADD_FAILURE() << pair << " overlap (\"" << a.text->GetText() << "\", \""
                                      << b.text->GetText() << "\"), language " << language;
                }
                // A picture drawn after the label over its letters hides them.
                for (const Label& picture : found) {
                    if (picture.image == nullptr || picture.order < a.order || !ShowTogether(a, picture) ||
                        picture.image->GetColor().a < 0.5f || meant(a, picture))
                        continue;
                    if (Overlap(inked[i].second, AreaOf(*picture.image)) < 1.0f)
                        continue;
                    const std::string pair = entry.name + ": " + a.path + " under " + picture.path;
                    if (seen.insert(pair).second)
                        ADD_FAILURE()
                            << pair << " (\"" << a.text->GetText() << "\" is covered), language " << language;
                }
            }
            engine::ObjectDestroyer::DestroyImmediate(*root);
        }
    }
    EXPECT_GT(labels, 400u);
}

// Every string key a template names (its captions follow the language) has its text in all four
// tables.
TEST_F(ScreenLegibilityTest, EveryKeyTheTemplatesNameIsInAllFourTables) {
    engine::GameObject* layer = &station_->RectTransformMainUIShow()->GetGameObject();
    StringTables::SetAudit(true);
    std::set<std::string> keys;
    for (const engine::Templates::Entry& entry : engine::Templates::List(true)) {
        engine::GameObject* root = engine::Templates::Instantiate(entry.group, entry.name, layer);
        ASSERT_NE(root, nullptr) << entry.name;
        for (LocalizedText* localized : root->GetComponentsInChildren<LocalizedText>(true)) {
            keys.insert(localized->Table + "/" + localized->Key);
            StringTables::Lookup(localized->Table, localized->Key);
        }
        engine::ObjectDestroyer::DestroyImmediate(*root);
    }
    StringTables::SetAudit(false);
    EXPECT_GT(keys.size(), 40u);
    EXPECT_EQ(StringTables::MissingKeys(), std::vector<std::string>{})
        << "keys named by the templates, or looked up while they were built";
}

// What every label of a template shows and every option its dropdowns offer, by path, read as the
// player sees them: the hidden parts of the tree are shown for the reading (a hidden label writes its
// caption as it shows) and hidden again.
std::map<std::string, std::string> CaptionsOf(engine::GameObject& root) {
    auto everyObject = [&root] {
        std::vector<engine::GameObject*> objects;
        std::vector<engine::GameObject*> open{&root};
        while (!open.empty()) {
            engine::GameObject* object = open.back();
            open.pop_back();
            objects.push_back(object);
            for (int i = 0; i < object->ChildCount(); ++i)
                open.push_back(object->GetChild(i));
        }
        return objects;
    };
    std::vector<engine::GameObject*> hidden;
    for (engine::GameObject* object : everyObject())
        if (!object->ActiveSelf())
            hidden.push_back(object);
    // What shows may hide its alternatives as it shows: shown again until the whole tree shows.
    for (int pass = 0; pass < 8; ++pass) {
        bool shown = false;
        for (engine::GameObject* object : everyObject()) {
            if (!object->ActiveSelf()) {
                object->SetActive(true);
                shown = true;
            }
        }
        if (!shown)
            break;
    }
    std::map<std::string, std::string> texts;
    std::set<std::string> twice;
    auto keep = [&](const std::string& path, const std::string& text) {
        if (!texts.emplace(path, text).second)
            twice.insert(path);
    };
    for (engine::ui::Text* text : root.GetComponentsInChildren<engine::ui::Text>(true))
        keep(PathOf(text->GetGameObject(), root), text->GetText());
    for (engine::ui::Dropdown* dropdown : root.GetComponentsInChildren<engine::ui::Dropdown>(true)) {
        const std::string path = PathOf(dropdown->GetGameObject(), root);
        for (size_t i = 0; i < dropdown->Options().size(); ++i)
            keep(path + " option " + std::to_string(i), dropdown->Options()[i]);
    }
    for (const std::string& path : twice)
        texts.erase(path);
    for (auto it = hidden.rbegin(); it != hidden.rend(); ++it)
        (*it)->SetActive(false);
    return texts;
}

// A template built in English and kept while the player switches through every language reads, after
// each switch, as the same template built in the new language: no caption, shown or hidden, keeps the
// text of a language it was built or shown in.
TEST_F(ScreenLegibilityTest, EveryCaptionFollowsALanguageSwitch) {
    engine::GameObject* layer = &station_->RectTransformMainUIShow()->GetGameObject();
    const std::array<std::pair<int, const char*>, 4> switches{
        {{3, "Japanese"}, {0, "Traditional Chinese"}, {1, "Simplified Chinese"}, {2, "English"}}};
    std::map<int, size_t> compared;
    for (const engine::Templates::Entry& entry : engine::Templates::List(true)) {
        LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
        engine::GameObject* kept = engine::Templates::Instantiate(entry.group, entry.name, layer);
        ASSERT_NE(kept, nullptr) << entry.name;
        StepFrame();
        for (const auto& [language, name] : switches) {
            LocalizationManager::ChangeLanguage(language);
            StepFrame();
            engine::GameObject* fresh = engine::Templates::Instantiate(entry.group, entry.name, layer);
            ASSERT_NE(fresh, nullptr) << entry.name;
            StepFrame();
            const std::map<std::string, std::string> switched = CaptionsOf(*kept);
            for (const auto& [path, text] : CaptionsOf(*fresh)) {
                // A label the fresh build leaves empty is written later, by what it shows.
                const auto found = switched.find(path);
                if (found == switched.end() || text.empty())
                    continue;
                ++compared[language];
                EXPECT_EQ(found->second, text) << entry.name << ": " << path << " after a switch to " << name;
            }
            engine::ObjectDestroyer::DestroyImmediate(*fresh);
        }
        engine::ObjectDestroyer::DestroyImmediate(*kept);
    }
    LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
    for (const auto& [language, name] : switches)
        EXPECT_GT(compared[language], 600u) << name;
}

}  // namespace
