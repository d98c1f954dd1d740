/*
 * Fills a song-pack card and keeps the song it shows in step with its preview rows. Init shows the
 * first song and starts a task per song that fetches a preview row; each row reports its toggle to
 * SongAuditionCallBack. A row turned on puts its song on the card and asks the page to play it,
 * and once no row plays, the card returns to the first song and tells the page. songRequest_ lets
 * overlapping picture loads end with the latest song shown.
 */
#include "shop/cards/ElementIAP_Song.h"

#include "core/assets/AtlasStation.h"
#include "core/assets/TemplateCloneOption.h"
#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/pool/PoolSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/tasks/RunOwned.h"
#include "player/profile/PlayerInfoManager.h"
#include "shop/pages/PageIAP_Song.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"

void ElementIAP_Song::Init(std::string productID, int index, PageIAP_Song* page) {
    ElementIAP::Init(std::move(productID));
    Page = page;
    index_ = index;
    if (const IAP_SongPackData* row = TableManager::IAP_SongPackTable.GetData(ProductID()))
        Row = *row;
    SetPrice(Row.Pay, Row.Price);
    if (TextTitle)
        TextTitle->SetText(LocalizationManager::GetTranslation(LocalizationTable::IAP, Row.Localname));
    SetupSongInfo(Row.Song1);
    SetupSongAudition();
    CheckIsBuy();
    initialized = true;
}

// Songs 12 and 15 with two ids of -1 pass once both songs are unlocked. A row without a positive
// id passes as well, since nothing in it is locked.
bool ElementIAP_Song::AllSongsPlayable(const IAP_SongPackData& row) {
    for (int song : {row.Song1, row.Song2, row.Song3, row.Song4}) {
        if (song <= 0)
            continue;
        const SongLib::SongPtr data = SongLib::Find(song);
        if (data && !data->isUnlocked())
            return false;
    }
    return true;
}

void ElementIAP_Song::CheckIsBuy() {
    const bool bought = PlayerInfoManager::Have_PurchasedID(ProductID()) || AllSongsPlayable(Row);
    if (ElementIAP_ButtonBuy)
        ElementIAP_ButtonBuy->SetIsBuy(bought);
}

void ElementIAP_Song::LanguageChangeEvent() {
    if (TextTitle)
        TextTitle->SetText(LocalizationManager::GetTranslation(LocalizationTable::IAP, Row.Localname));
    CheckIsBuy();
}

void ElementIAP_Song::SetupSongInfo(int songID) {
    // Numbers the requests, so that a slow load can tell it was overtaken. If request 2 is still
    // waiting when request 3 starts, songRequest_ is 3 and request 2 ends without touching the
    // card.
    const int request = ++songRequest_;
    engine::RunOwned(Lifetime(), [this, songID, request] { return ShowSong(songID, request); }).Forget();
}

engine::Task<void> ElementIAP_Song::ShowSong(int songID, int request) {
    const SongLib::SongPtr song = SongLib::Find(songID);
    engine::Task<SpritePtr> loaded = AtlasStation::GetAlbumAtlas(song ? song->Pictureid() : songID);
    SpritePtr sprite = co_await std::move(loaded);
    // A later request shows its own song.
    if (request != songRequest_)
        co_return;
    if (ImageIcon && sprite) {
        ImageIcon->SetSprite(sprite);
        ImageIcon->SetColor(engine::Color::White());
    }
    if (TextSong)
        TextSong->SetText(song ? song->SongName() : std::string());
    if (TextComposer)
        TextComposer->SetText(song ? song->SongArtist() : std::string());
    for (size_t n = 0; n < TextDiff.size(); ++n) {
        const int index = static_cast<int>(n);
        if (TextDiff[n])
            TextDiff[n]->SetText(song ? song->DifficultyString(index) : std::string("-1"));
        if (TextDiffPlus[n])
            TextDiffPlus[n]->GetGameObject().SetActive(song && song->DifficultyPlus[n]);
    }
}

void ElementIAP_Song::SetupSongAudition() {
    for (int song : {Row.Song1, Row.Song2, Row.Song3, Row.Song4}) {
        if (song != -1)
            engine::RunOwned(Lifetime(), [this, song] {
                return CloneElementIAP_SongAudition(song);
            }).Forget();
    }
}

// Each row joins ElementIAP_SongAuditions when its own fetch is done, so the list's order need not
// be the pack's. A failed fetch is logged and costs only that row.
engine::Task<void> ElementIAP_Song::CloneElementIAP_SongAudition(int songID) {
    TemplateCloneOption option;
    if (RectTransformSongGroup)
        option.Parent = RectTransformSongGroup.Get();
    ElementIAP_SongAudition* row = nullptr;
    try {
        row = co_await PoolSystem::Get<ElementIAP_SongAudition>(eBundle::ElementUI, "ElementIAP_SongAudition",
                                                                option);
    } catch (const std::exception& error) {
        engine::Log::Error("ElementIAP_Song: no preview row (" + std::string(error.what()) + ")");
        co_return;
    }
    row->SetData(songID, ToggleGroup.Get(),
                 [this](int song, bool isOn) { SongAuditionCallBack(song, isOn); });
    ElementIAP_SongAuditions.push_back(row);
}

void ElementIAP_Song::SongAuditionCallBack(int songID, bool isOn) {
    if (isOn) {
        SetupSongInfo(songID);
        if (PageIAP_Song* page = Page.Get())
            page->PlaySong(index_, songID, IsSongPack());
        return;
    }
    // One row going off does not mean silence: another may be playing, so the rows are asked
    // first.
    CheckAllOff();
}

// Also true while no preview row has arrived yet.
bool ElementIAP_Song::IsAllOff() const {
    for (const auto& row : ElementIAP_SongAuditions) {
        if (row && row->IsPlay())
            return false;
    }
    return true;
}

void ElementIAP_Song::CheckAllOff() {
    if (!IsAllOff())
        return;
    // Back to the pack's first song; as a new request it also overrides a preview song's picture
    // that is still loading.
    SetupSongInfo(Row.Song1);
    if (PageIAP_Song* page = Page.Get())
        page->CheckAllOff();
}

void ElementIAP_Song::ForceOffAll() {
    for (const auto& row : ElementIAP_SongAuditions) {
        if (row)
            row->ForceOff();
    }
}

void ElementIAP_Song::ClickBuy() {
    ElementIAP::ClickBuy();
    StartPurchase(
        [](IIAPManager& m, std::string id, int map) { return m.BuySongPack(std::move(id), map); },
        [](IIAPManager& m, std::string id, int map) { return m.BuySongPack_Repeat(std::move(id), map); },
        [this] { CheckIsBuy(); });
}
