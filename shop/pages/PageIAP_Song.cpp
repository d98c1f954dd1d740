/*
 * Builds two lists of song cards and keeps their previews exclusive. Init fills the pack list,
 * then the single list, giving each card its position in its own list. PlaySong takes that
 * position, switches off the card noted in NowPlayIndex and NowPlayIsSongPack, notes the new one
 * and starts the preview. CheckAllOff brings back the main theme once no card is on.
 */
#include "shop/pages/PageIAP_Song.h"

#include "core/sound/ComBGMPlayer.h"
#include "data/tables/manager/TableManager.h"
#include "rhythm/MGSysteam.h"

engine::Task<void> PageIAP_Song::Init() {
    if (initialized)
        co_return;
    initialized = true;
    NowPlayIndex = -1;
    const std::vector<std::string> ids = TableManager::IAP_SongPackTable.PlatformIDList();
    int index = 0;
    // The first pass takes the packs and the second the singles, so the two kinds may be mixed in
    // ids.
    for (const std::string& id : ids) {
        if (TableManager::IAP_SongPackTable.IsSingle(id))
            continue;
        ElementIAP_Song* card =
            co_await NewCard<ElementIAP_Song>("ElementIAP_Song", RectTransformContent_SongPack.Get());
        if (card == nullptr)
            co_return;
        card->Init(id, index++, this);
        ElementIAP_Songs.push_back(card);
    }
    // Positions restart at 0: PlaySong uses them as indexes into the list of the card's own kind.
    index = 0;
    for (const std::string& id : ids) {
        if (!TableManager::IAP_SongPackTable.IsSingle(id))
            continue;
        // Single cards are kept through their base type, so ForceOff can take either list.
        ElementIAP_Song* card = co_await NewCard<ElementIAP_SingleSong>(
            "ElementIAP_SingleSong", RectTransformContent_SingleSong.Get());
        if (card == nullptr)
            co_return;
        card->Init(id, index++, this);
        ElementIAP_SingleSongs.push_back(card);
    }
}

void PageIAP_Song::Start() {
    // The Connected test keeps a repeated Start from adding a second handler.
    if (Toggle_SongPack && !songPackToggled_.Connected())
        songPackToggled_ = Toggle_SongPack->OnValueChanged().Connect(
            [this](bool isOn) { OnToggle_SongPackChange(isOn); }, Lifetime());
    if (Toggle_SingleSong && !singleToggled_.Connected())
        singleToggled_ = Toggle_SingleSong->OnValueChanged().Connect(
            [this](bool isOn) { OnToggle_SingleSongChange(isOn); }, Lifetime());
}

void PageIAP_Song::PageCheckIsBuy() {
    for (const auto& card : ElementIAP_Songs) {
        if (card)
            card->CheckIsBuy();
    }
    for (const auto& card : ElementIAP_SingleSongs) {
        if (card)
            card->CheckIsBuy();
    }
}

void PageIAP_Song::ForceOff(const std::vector<engine::ObjRef<ElementIAP_Song>>& cards, int index) {
    if (index >= 0 && index < static_cast<int>(cards.size()) && cards[static_cast<size_t>(index)])
        cards[static_cast<size_t>(index)]->ForceOffAll();
}

// With pack 2 playing, PlaySong(0, id, false) turns off pack 2 and notes single 0. The same index
// in the same list turns nothing off here, so a card can go on to another song.
void PageIAP_Song::PlaySong(int index, int songID, bool isSongPack) {
    if (isSongPack == NowPlayIsSongPack) {
        if (index != NowPlayIndex && NowPlayIndex >= 0)
            ForceOff(isSongPack ? ElementIAP_Songs : ElementIAP_SingleSongs, NowPlayIndex);
    } else if (NowPlayIndex >= 0) {
        ForceOff(NowPlayIsSongPack ? ElementIAP_Songs : ElementIAP_SingleSongs, NowPlayIndex);
    }
    NowPlayIndex = index;
    // The song id is set before PlayPreviewBGM, which is handed no song of its own.
    MGSysteam::SetSongID(songID);
    NowPlayIsSongPack = isSongPack;
    ComBGMPlayer::Instance().PlayPreviewBGM();
}

// One card still on is enough to leave the music as it is.
void PageIAP_Song::CheckAllOff() {
    for (const auto& card : ElementIAP_Songs) {
        if (card && !card->IsAllOff())
            return;
    }
    for (const auto& card : ElementIAP_SingleSongs) {
        if (card && !card->IsAllOff())
            return;
    }
    ComBGMPlayer::Instance().ToMainBGM();
}

void PageIAP_Song::ForceOffAll() {
    for (const auto& card : ElementIAP_Songs) {
        if (card)
            card->ForceOffAll();
    }
    for (const auto& card : ElementIAP_SingleSongs) {
        if (card)
            card->ForceOffAll();
    }
}

void PageIAP_Song::OnToggle_SongPackChange(bool isOn) {
    // An off report changes nothing: the switch that comes on shows its own content and hides the
    // other.
    if (!isOn)
        return;
    if (RectTransformContent_SongPack)
        RectTransformContent_SongPack->GetGameObject().SetActive(true);
    if (RectTransformContent_SingleSong)
        RectTransformContent_SingleSong->GetGameObject().SetActive(false);
    if (ScrollViewSong)
        ScrollViewSong->SetContent(RectTransformContent_SongPack.Get());
}

void PageIAP_Song::OnToggle_SingleSongChange(bool isOn) {
    if (!isOn)
        return;
    if (RectTransformContent_SingleSong)
        RectTransformContent_SingleSong->GetGameObject().SetActive(true);
    if (RectTransformContent_SongPack)
        RectTransformContent_SongPack->GetGameObject().SetActive(false);
    if (ScrollViewSong)
        ScrollViewSong->SetContent(RectTransformContent_SingleSong.Get());
}
