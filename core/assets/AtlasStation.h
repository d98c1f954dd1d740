#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/assets/eBundle.h"
#include "core/base/Singleton.h"
#include "engine/tasks/Task.h"

namespace engine {
class Sprite;
}

using SpritePtr = std::shared_ptr<const engine::Sprite>;
// Receives the sprite of a lookup (empty when there is none).
using SpriteCallback = std::function<void(const SpritePtr&)>;

// Turns a kind of picture and an id into a sprite through ResourceStation: builds the file name with the
// kind's number format, loads it, falls back to the kind's default sprite where the kind has one, hands
// the sprite to the optional callback and, for the awaitable kinds, returns it. Ids are written in
// decimal with at least as many digits as the kind's format ("00": 7 → "07", "000000": 4012 → "004012").
// A missing sprite atlas makes the atlas lookups fail with std::runtime_error (the callback is not
// called). Errors inside the fire-and-forget lookups go to the log of unobserved task errors.
class AtlasStation : public Singleton<AtlasStation> {
public:
    // Awaitable lookups with a default.
    static engine::Task<SpritePtr> GetAlbumAtlas(int Id, SpriteCallback callback = {});
    static engine::Task<SpritePtr> GetArtistAtlas(int Id, SpriteCallback callback = {});
    static engine::Task<SpritePtr> GetBgAtlas(int Id, SpriteCallback callback = {});
    static engine::Task<SpritePtr> GetCharacterAtlas(int Id, SpriteCallback callback = {});
    static engine::Task<SpritePtr> GetCharacterHeadAtlas(int Id, SpriteCallback callback = {});
    static engine::Task<SpritePtr> GetPlayerHeadAtlas(int Id, SpriteCallback callback = {});
    static engine::Task<SpritePtr> GetFestivalAtlas(int Id, SpriteCallback callback = {});
    static engine::Task<SpritePtr> GetFestivalIconAtlas(int Id, SpriteCallback callback = {});
    // Sprite "Item_<6 digits>" of atlas "ItemAtlas", else the default item sprite.
    static engine::Task<SpritePtr> GetItemAtlas(int Id, SpriteCallback callback = {});
    // The icon of a reward or cost entry: item 3 is the player head itemCount, item 9 the character head
    // itemCount (their callback is not called); any other item as GetItemAtlas(itemID, callback).
    static engine::Task<SpritePtr> GetItemAtlas(int itemID, int itemCount, SpriteCallback callback = {});

    // Awaitable lookups without a default.
    static engine::Task<SpritePtr> GetIAPAtlas(std::string IAPName, SpriteCallback callback = {});
    // The sprite of the atlas named after the group, in that group.
    static engine::Task<SpritePtr> GetSprite(eBundle bundle, std::string spriteName);

    // Fire-and-forget lookups without a default: the callback is the only output.
    static void GetGameShowAtlas(int Id, SpriteCallback callback);
    static void GetBuildingUIAtlas(int Id, SpriteCallback callback);
    // Always the picture "AreaExplore"; the id does not matter.
    static void GetAreaUIAtlas(int id, SpriteCallback callback);
    // "Collect_0" or "Collect_1", chosen at random at each call.
    static void GetCollectUIAtlas(SpriteCallback callback);
    static void GetHuntUIAtlas(int type, SpriteCallback callback);
    static void GetHuntAreaBgAtlas(std::string id, SpriteCallback callback);
    static void GetSearchPointAtlas(int type, SpriteCallback callback);

    // The default sprites, each loaded on first need and kept once found.
    static engine::Task<SpritePtr> GetDefAlbum();
    static engine::Task<SpritePtr> GetDefArtist();
    static engine::Task<SpritePtr> GetDefBg();
    static engine::Task<SpritePtr> GetDefCharacter();
    static engine::Task<SpritePtr> GetDefCharacterHead();
    static engine::Task<SpritePtr> GetDefPlayerHead();
    static engine::Task<SpritePtr> GetDefFestival();
    static engine::Task<SpritePtr> GetDefItemAtlas();

    // `value` in decimal with at least `digits` digits (the sign, if any, in front of the zeros).
    static std::string FormatId(int value, int digits);

    SpritePtr DefAlbumAtlas;
    SpritePtr DefArtistAtlas;
    SpritePtr DefBgAtlas;
    SpritePtr DefCharacterAtlas;
    SpritePtr DefCharacterHead;
    SpritePtr DefPlayerHeadAtlas;
    SpritePtr DefFestivalAtlas;
    SpritePtr DefItemAtlas;

private:
    using DefaultGetter = engine::Task<SpritePtr> (*)();

    static engine::Task<SpritePtr> LookupWithDefault(eBundle bundle, std::string fileName,
                                                     const char* extension, DefaultGetter getDefault,
                                                     SpriteCallback callback);
    static engine::Task<SpritePtr> Lookup(eBundle bundle, std::string fileName, const char* extension,
                                          SpriteCallback callback);
    static engine::Task<SpritePtr> LoadDefault(SpritePtr AtlasStation::*slot, eBundle bundle,
                                               const char* fileName, const char* extension);
};
