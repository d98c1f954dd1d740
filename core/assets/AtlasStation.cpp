/*
 * Builds a file name or atlas sprite name from a picture kind and an id, and asks ResourceStation
 * for the sprite. Most public getters only fill in a group, prefix, digit count and extension,
 * then return the task of LookupWithDefault or start Lookup and drop its task. Default sprites
 * live in slots of the singleton, which LoadDefault and GetDefItemAtlas fill on first need. A
 * callback runs inside the lookup, before its task completes, so code awaiting the task continues
 * after the callback.
 */
#include "core/assets/AtlasStation.h"

#include <cstdlib>

#include "core/assets/ResourceStation.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace {

constexpr const char* kItemAtlas = "ItemAtlas";
constexpr const char* kIAPAtlas = "IAPAtlas";
// The default item sprite sits in a different atlas from the items themselves.
constexpr const char* kDefaultItemAtlas = "SpriteAtlas";
constexpr const char* kDefaultItemSprite = "Item_Def";
// For these two item ids the count of the entry is read as a head id, not as an amount.
constexpr int kPlayerHeadItem = 3;
constexpr int kCharacterItem = 9;

}  // namespace

std::string AtlasStation::FormatId(int value, int digits) {
    // Widened first because the lowest int has no positive counterpart: -2147483648 becomes
    // 2147483648 here without overflow.
    const long long wide = value;
    std::string magnitude = std::to_string(wide < 0 ? -wide : wide);
    // Pads but never cuts: (7, 2) gives "07", (1234567, 6) keeps its seven digits, and (-5, 2)
    // gives "-05" because the sign is added after the zeros.
    if (static_cast<int>(magnitude.size()) < digits)
        magnitude.insert(0, static_cast<size_t>(digits) - magnitude.size(), '0');
    return wide < 0 ? "-" + magnitude : magnitude;
}

// The member pointer picks the slot, so one routine serves every default that is a file of its
// own. The names are kept as bare pointers across the await, so callers must pass text that
// outlives the task, such as literals.
engine::Task<SpritePtr> AtlasStation::LoadDefault(SpritePtr AtlasStation::*slot, eBundle bundle,
                                                  const char* fileName, const char* extension) {
    if (SpritePtr current = Instance().*slot)
        co_return current;
    SpritePtr loaded = co_await ResourceStation::LoadAsset<engine::Sprite>(bundle, fileName, extension);
    // A failed load stores an empty pointer, which leaves the slot looking unfilled, so the next
    // call tries again.
    Instance().*slot = loaded;
    co_return loaded;
}

// The file name and callback are taken by value because the coroutine outlives the caller's
// temporaries; `extension` is only a pointer and must stay valid until the load is requested.
engine::Task<SpritePtr> AtlasStation::LookupWithDefault(eBundle bundle, std::string fileName,
                                                        const char* extension, DefaultGetter getDefault,
                                                        SpriteCallback callback) {
    SpritePtr sprite =
        co_await ResourceStation::LoadAsset<engine::Sprite>(bundle, std::move(fileName), extension);
    // The default is requested only after a miss. If it is missing too, the callback and the
    // caller both get an empty sprite.
    if (!sprite)
        sprite = co_await getDefault();
    if (callback)
        callback(sprite);
    co_return sprite;
}

// Same steps without a fallback, so a missing file reaches the callback as an empty sprite.
engine::Task<SpritePtr> AtlasStation::Lookup(eBundle bundle, std::string fileName, const char* extension,
                                             SpriteCallback callback) {
    SpritePtr sprite =
        co_await ResourceStation::LoadAsset<engine::Sprite>(bundle, std::move(fileName), extension);
    if (callback)
        callback(sprite);
    co_return sprite;
}

// ---- default sprites ----

engine::Task<SpritePtr> AtlasStation::GetDefAlbum() {
    return LoadDefault(&AtlasStation::DefAlbumAtlas, eBundle::AlbumAtlas, "AlbumAtlasDef", ".jpg");
}

engine::Task<SpritePtr> AtlasStation::GetDefArtist() {
    return LoadDefault(&AtlasStation::DefArtistAtlas, eBundle::ArtistAtlas, "ArtistAtlasDef", ".png");
}

engine::Task<SpritePtr> AtlasStation::GetDefBg() {
    return LoadDefault(&AtlasStation::DefBgAtlas, eBundle::BgAtlas, "BgAtlasDef", ".jpg");
}

engine::Task<SpritePtr> AtlasStation::GetDefCharacter() {
    return LoadDefault(&AtlasStation::DefCharacterAtlas, eBundle::Character, "Character_Def", ".png");
}

engine::Task<SpritePtr> AtlasStation::GetDefCharacterHead() {
    return LoadDefault(&AtlasStation::DefCharacterHead, eBundle::CharacterHead, "CharacterHead_Def", ".png");
}

engine::Task<SpritePtr> AtlasStation::GetDefPlayerHead() {
    return LoadDefault(&AtlasStation::DefPlayerHeadAtlas, eBundle::PlayerHead, "PlayerHead_Def", ".png");
}

// Shared by the festival pictures and the festival icons.
engine::Task<SpritePtr> AtlasStation::GetDefFestival() {
    return LoadDefault(&AtlasStation::DefFestivalAtlas, eBundle::Festival, "Festival_400000", ".jpg");
}

// Cannot go through LoadDefault, since this sprite is looked up by name inside an atlas; the slot
// follows the same rule of keeping only a found sprite.
engine::Task<SpritePtr> AtlasStation::GetDefItemAtlas() {
    if (SpritePtr current = Instance().DefItemAtlas)
        co_return current;
    SpritePtr loaded = co_await ResourceStation::LoadSprite(kDefaultItemAtlas, kDefaultItemSprite);
    Instance().DefItemAtlas = loaded;
    co_return loaded;
}

// ---- lookups with a default ----

engine::Task<SpritePtr> AtlasStation::GetAlbumAtlas(int Id, SpriteCallback callback) {
    return LookupWithDefault(eBundle::AlbumAtlas, "AlbumAtlas" + FormatId(Id, 2), ".jpg", &GetDefAlbum,
                             std::move(callback));
}

engine::Task<SpritePtr> AtlasStation::GetArtistAtlas(int Id, SpriteCallback callback) {
    return LookupWithDefault(eBundle::ArtistAtlas, "ArtistAtlas" + FormatId(Id, 2), ".png", &GetDefArtist,
                             std::move(callback));
}

engine::Task<SpritePtr> AtlasStation::GetBgAtlas(int Id, SpriteCallback callback) {
    return LookupWithDefault(eBundle::BgAtlas, "BgAtlas" + FormatId(Id, 2), ".jpg", &GetDefBg,
                             std::move(callback));
}

// One digit as the minimum means no padding: id 12 asks for "Character_12".
engine::Task<SpritePtr> AtlasStation::GetCharacterAtlas(int Id, SpriteCallback callback) {
    return LookupWithDefault(eBundle::Character, "Character_" + FormatId(Id, 1), ".png", &GetDefCharacter,
                             std::move(callback));
}

engine::Task<SpritePtr> AtlasStation::GetCharacterHeadAtlas(int Id, SpriteCallback callback) {
    return LookupWithDefault(eBundle::CharacterHead, "CharacterHead_" + FormatId(Id, 1), ".png",
                             &GetDefCharacterHead, std::move(callback));
}

engine::Task<SpritePtr> AtlasStation::GetPlayerHeadAtlas(int Id, SpriteCallback callback) {
    return LookupWithDefault(eBundle::PlayerHead, "PlayerHead_" + FormatId(Id, 1), ".png", &GetDefPlayerHead,
                             std::move(callback));
}

// Six digits as the minimum: id 123 asks for "Festival_000123".
engine::Task<SpritePtr> AtlasStation::GetFestivalAtlas(int Id, SpriteCallback callback) {
    return LookupWithDefault(eBundle::Festival, "Festival_" + FormatId(Id, 6), ".png", &GetDefFestival,
                             std::move(callback));
}

engine::Task<SpritePtr> AtlasStation::GetFestivalIconAtlas(int Id, SpriteCallback callback) {
    return LookupWithDefault(eBundle::Festival, "FestivalIcon_" + FormatId(Id, 6), ".jpg", &GetDefFestival,
                             std::move(callback));
}

engine::Task<SpritePtr> AtlasStation::GetItemAtlas(int Id, SpriteCallback callback) {
    SpritePtr sprite = co_await ResourceStation::LoadSprite(kItemAtlas, "Item_" + FormatId(Id, 6));
    // Reached only when the atlas was there but lacks the sprite; a missing atlas has already
    // ended the lookup with an exception.
    if (!sprite)
        sprite = co_await GetDefItemAtlas();
    if (callback)
        callback(sprite);
    co_return sprite;
}

engine::Task<SpritePtr> AtlasStation::GetItemAtlas(int itemID, int itemCount, SpriteCallback callback) {
    // With (3, 12) the result is the picture "PlayerHead_12", and with (9, 4) it is
    // "CharacterHead_4". For other items itemCount has no effect.
    if (itemID == kPlayerHeadItem)
        co_return co_await GetPlayerHeadAtlas(itemCount);
    if (itemID == kCharacterItem)
        co_return co_await GetCharacterHeadAtlas(itemCount);
    co_return co_await GetItemAtlas(itemID, std::move(callback));
}

// ---- lookups without a default ----

engine::Task<SpritePtr> AtlasStation::GetIAPAtlas(std::string IAPName, SpriteCallback callback) {
    // The name is used as given, with no number format.
    SpritePtr sprite = co_await ResourceStation::LoadSprite(kIAPAtlas, std::move(IAPName));
    if (callback)
        callback(sprite);
    co_return sprite;
}

engine::Task<SpritePtr> AtlasStation::GetSprite(eBundle bundle, std::string spriteName) {
    auto atlas = co_await ResourceStation::LoadAsset<engine::SpriteAtlas>(
        bundle, std::string(BundleName(bundle)), ".spriteatlas");
    // A missing atlas is an error here, unlike a missing picture file, which yields an empty
    // sprite.
    if (!atlas)
        throw std::runtime_error("Sprite atlas " + std::string(BundleName(bundle)) + " is missing");
    co_return atlas->Find(spriteName);
}

void AtlasStation::GetGameShowAtlas(int Id, SpriteCallback callback) {
    // Nobody awaits this task, so Forget lets it run on its own; the callback must accept an empty
    // sprite.
    Lookup(eBundle::GameShowImage, "showObj" + FormatId(Id, 2), ".png", std::move(callback)).Forget();
}

void AtlasStation::GetBuildingUIAtlas(int Id, SpriteCallback callback) {
    Lookup(eBundle::BuildingUIAtlas, "Building_" + FormatId(Id, 1), ".jpg", std::move(callback)).Forget();
}

void AtlasStation::GetAreaUIAtlas(int /*id*/, SpriteCallback callback) {
    Lookup(eBundle::BuildingUIAtlas, "AreaExplore", ".jpg", std::move(callback)).Forget();
}

void AtlasStation::GetCollectUIAtlas(SpriteCallback callback) {
    // The upper bound is exclusive, so a third picture "Collect_2" would need the bound 3.
    const int pick = engine::Random::Range(0, 2);
    Lookup(eBundle::BuildingUIAtlas, "Collect_" + std::to_string(pick), ".png", std::move(callback)).Forget();
}

void AtlasStation::GetHuntUIAtlas(int type, SpriteCallback callback) {
    Lookup(eBundle::BuildingUIAtlas, "Hunt_" + FormatId(type, 1), ".png", std::move(callback)).Forget();
}

// The id is already text and is appended unpadded: "3" gives "HuntAreaBg_3".
void AtlasStation::GetHuntAreaBgAtlas(std::string id, SpriteCallback callback) {
    Lookup(eBundle::HuntAreaBg, "HuntAreaBg_" + id, ".png", std::move(callback)).Forget();
}

void AtlasStation::GetSearchPointAtlas(int type, SpriteCallback callback) {
    Lookup(eBundle::SearchPointUI, "SearchPoint_" + FormatId(type, 1), ".png", std::move(callback)).Forget();
}
