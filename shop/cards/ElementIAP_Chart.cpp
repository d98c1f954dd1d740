/*
 * Fills a shop card for one chart from its table row and decides whether the chart can be bought.
 * Init copies the row into Row, which set-up and later refreshes read; price, translated texts and
 * bought state are set at once, while the song's picture, name and level follow in the ShowSong
 * task. LockKey alone decides the lock reason: CheckIsBuy writes it on the card, and ClickBuy asks
 * again before it starts a purchase.
 */
#include "shop/cards/ElementIAP_Chart.h"

#include "core/assets/AtlasStation.h"
#include "core/assets/ResourceStation.h"
#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/RunOwned.h"
#include "player/profile/PlayerInfoManager.h"
#include "shop/pages/PageIAP_Charts.h"
#include "shop/screen/ShopCardTemplates.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/station/UIStation.h"

namespace {

// The name's box on its pill, alone or beside the sparkles, and its largest and smallest font size.
constexpr engine::Vector2 NameAlone{190.0f, 56.0f};
constexpr engine::Vector2 NameBesideSparkles{146.0f, 56.0f};
constexpr float NameBesideSparklesX = 24.0f;
constexpr int NameFontSize = 30;
constexpr int NameMinFontSize = 20;

// PlaceName goes by this test, ShowSong by its own badge choice. Both name difficulties 4 and 5
// and have to stay in step, or a name would leave room for sparkles the pill lacks, or overlap
// them.
bool HasSparkles(int diff) {
    return diff == 4 || diff == 5;
}

// The key is held as a bare pointer while the popup opens, so it has to outlive that wait; the
// string literals LockKey returns do. Without a UIStation no message appears.
void ShowLocked(const char* key) {
    UIStation* station = UIStation::ExistingInstance();
    if (station == nullptr)
        return;
    engine::RunOwned(station->Lifetime(), [station, key]() -> engine::Task<void> {
        PopupUI_Message* message = co_await station->CallPopup<PopupUI_Message>();
        message->Show("", LocalizationManager::GetTranslation(LocalizationTable::MainGame, key), [] {});
    }).Forget();
}

}  // namespace

void ElementIAP_Chart::Init(std::string productID, int index, PageIAP_Charts* page) {
    // The base goes first: productID is moved into it, and the row is then looked up through
    // ProductID(). A product the table lacks leaves Row at its defaults.
    ElementIAP::Init(std::move(productID));
    Page = page;
    index_ = index;
    if (const IAP_SongChartData* row = TableManager::IAP_SongChartTable.GetData(ProductID()))
        Row = *row;
    SetPrice(Row.Pay, Row.Price);
    SetTexts();
    SetupSongInfo();
    CheckIsBuy();
    initialized = true;
}

void ElementIAP_Chart::SetTexts() {
    if (TextTitle)
        TextTitle->SetText(LocalizationManager::GetTranslation(LocalizationTable::IAP, Row.Localname));
    if (TextDiffName)
        TextDiffName->SetText(LocalizationManager::GetTranslation(LocalizationTable::MainGame,
                                                                  "Diff" + std::to_string(Row.Diff)));
    PlaceName();
}

void ElementIAP_Chart::PlaceName() {
    if (!TextDiffName)
        return;
    const bool sparkles = HasSparkles(Row.Diff);
    const engine::Vector2 box = sparkles ? NameBesideSparkles : NameAlone;
    engine::RectTransform* rect = TextDiffName->GetGameObject().GetRectTransform();
    rect->SetAnchoredPosition({sparkles ? NameBesideSparklesX : 0.0f, 0.0f});
    rect->SetSizeDelta(box);
    // A long name gets a smaller size rather than a second line out of its pill.
    int size = NameFontSize;
    // Each fit starts again from 30, so a shorter name after a language change regains the full
    // size. A name wider than its box (146 beside the sparkles, 190 alone) steps through 30, 28,
    // 26 and so on, with 20 as the floor.
    TextDiffName->SetFontSize(size);
    while (TextDiffName->PreferredWidth() > box.x && size > NameMinFontSize) {
        size -= 2;
        TextDiffName->SetFontSize(size);
    }
}

void ElementIAP_Chart::SetupSongInfo() {
    engine::RunOwned(Lifetime(), [this] { return ShowSong(); }).Forget();
}

engine::Task<void> ElementIAP_Chart::ShowSong() {
    const SongLib::SongPtr song = SongLib::Find(Row.Song);
    // For a song the catalogue lacks, the song id itself serves as the picture id; its texts then
    // stay empty and its level reads "-1".
    engine::Task<SpritePtr> loaded = AtlasStation::GetAlbumAtlas(song ? song->Pictureid() : Row.Song);
    SpritePtr sprite = co_await std::move(loaded);
    if (ImageIcon && sprite) {
        ImageIcon->SetSprite(sprite);
        ImageIcon->SetColor(engine::Color::White());
    }
    if (TextSong)
        TextSong->SetText(song ? song->SongName() : std::string());
    if (TextComposer)
        TextComposer->SetText(song ? song->SongArtist() : std::string());
    if (ImageDiff) {
        // Difficulty 4 gives badge 0 and 5 gives badge 1, the index into SpritesDiff; another
        // difficulty gives -1, which hides the sparkles. A failed load leaves the slot null, which
        // hides them too, while the pill's colour and level are still set.
        const int badge = Row.Diff == 4 ? 0 : Row.Diff == 5 ? 1 : -1;
        if (badge >= 0 && !SpritesDiff[static_cast<size_t>(badge)]) {
            try {
                SpritesDiff[static_cast<size_t>(badge)] = co_await ResourceStation::LoadSprite(
                    ShopCardTemplates::Atlas, badge == 0 ? "Badge_Diff4" : "Badge_Diff5");
            } catch (const std::exception& error) {
                engine::Log::Warning(std::string("ElementIAP_Chart: ") + error.what());
            }
        }
        if (ImageSparkle) {
            const bool shown = badge >= 0 && SpritesDiff[static_cast<size_t>(badge)] != nullptr;
            if (shown)
                ImageSparkle->SetSprite(SpritesDiff[static_cast<size_t>(badge)]);
            ImageSparkle->GetGameObject().SetActive(shown);
        }
        // Difficulties count from 1 and the colours from 0, so difficulty 3 takes DiffColors[2];
        // one outside 1 to 5 keeps the pill's present colour.
        if (Row.Diff >= 1 && Row.Diff <= static_cast<int>(DiffColors.size()))
            ImageDiff->SetColor(DiffColors[static_cast<size_t>(Row.Diff - 1)]);
    }
    const bool inRange = Row.Diff >= 1 && Row.Diff <= SongData::ChartCount;
    if (TextDiff)
        TextDiff->SetText(song && inRange ? song->DifficultyString(Row.Diff - 1) : std::string("-1"));
    if (TextDiffPlus)
        TextDiffPlus->GetGameObject().SetActive(song && inRange &&
                                                song->DifficultyPlus[static_cast<size_t>(Row.Diff - 1)]);
}

const char* ElementIAP_Chart::LockKey() const {
    // The chart is tested before the song, so a closed chart of a locked song reports
    // "ChartNotOpen". A song the catalogue lacks counts as locked.
    if (!SongLib::CheckIsChartOpen(Row.Song, Row.Diff))
        return "ChartNotOpen";
    const SongLib::SongPtr song = SongLib::Find(Row.Song);
    if (!song || !song->isUnlocked())
        return "SongNotUnlocked";
    return nullptr;
}

void ElementIAP_Chart::CheckIsBuy() {
    const bool bought = PlayerInfoManager::Have_PurchasedID(ProductID()) ||
                        PlayerInfoManager::HaveChartUnlock(Row.Song, Row.Diff);
    if (ElementIAP_ButtonBuy)
        ElementIAP_ButtonBuy->SetIsBuy(bought);
    // A chart not bought and not for sale yet says why on the card.
    const char* locked = bought ? nullptr : LockKey();
    if (TextLocked) {
        if (locked != nullptr)
            TextLocked->SetText(LocalizationManager::GetTranslation(LocalizationTable::MainGame, locked));
        TextLocked->GetGameObject().SetActive(locked != nullptr);
    }
}

void ElementIAP_Chart::LanguageChangeEvent() {
    SetTexts();
    CheckIsBuy();
}

void ElementIAP_Chart::ClickBuy() {
    ElementIAP::ClickBuy();
    // Worked out anew at the tap, so a song unlocked since the card was last refreshed is no
    // longer refused.
    if (const char* locked = LockKey()) {
        ShowLocked(locked);
        return;
    }
    StartPurchase(
        [](IIAPManager& m, std::string id, int map) { return m.BuySongChart(std::move(id), map); },
        [](IIAPManager& m, std::string id, int map) { return m.BuySongChart_Repeat(std::move(id), map); },
        [this] { CheckIsBuy(); });
}
