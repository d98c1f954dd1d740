/*
 * Formats character texts and puts character pictures into images that may disappear or be reused
 * while a load is under way. Heads and figures go through one loader, which numbers the requests
 * of each image so that just the newest may change it. Hunting icons arrive through an atlas
 * callback instead and blank the image first.
 */
#include "screens/character/CharacterLook.h"

#include <functional>
#include <map>
#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/assets/ResourceStation.h"
#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/RunOwned.h"
#include "player/character/CharacterManager.h"
#include "player/character/CharacterStaminaSystem.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

// The newest request per image: an older load that arrives late leaves the picture alone.
std::map<const void*, unsigned>& Requests() {
    // The address serves only as a key. Counts stay after an image is gone, so a new image at the
    // same address continues the numbering and cannot match an old request.
    static std::map<const void*, unsigned> requests;
    return requests;
}

void Load(engine::ObjRef<engine::ui::Image> image, eBundle bundle, std::string file,
          std::function<void()> shown = {}) {
    engine::ui::Image* target = image.Get();
    if (target == nullptr)
        return;
    const unsigned request = ++Requests()[target];
    // The load is bound to the lifetime of the image's game object, and nobody waits for it.
    engine::RunOwned(target->GetGameObject().Lifetime(),
                     [image, bundle, file = std::move(file), request, target,
                      shown = std::move(shown)]() -> engine::Task<void> {
                         auto sprite =
                             co_await ResourceStation::LoadAsset<engine::Sprite>(bundle, file, ".png");
                         // If head 5 is requested and then head 7, they get numbers 1 and 2 on a
                         // fresh image; when 5 arrives last, it finds 2 and stops. The image
                         // reference is tested again because the object may have gone during the
                         // wait.
                         if (!image || Requests()[target] != request || !sprite)
                             co_return;
                         image->SetSprite(sprite);
                         // Resets any tint or transparency left from before, which would otherwise
                         // colour or hide the new picture.
                         image->SetColor(engine::Color::White());
                         // Not reached for a missing, outdated or orphaned load, so callers cannot
                         // count on shown being called.
                         if (shown)
                             shown();
                     })
        .Forget();
}

}  // namespace

std::string CharacterLook::LevelText(int level) {
    // The maximum level itself already reads "Lv.Max": with a maximum of 50, level 49 gives
    // "Lv.49" and 50 gives "Lv.Max".
    return level > CharacterManager::MaxLevel - 1 ? std::string("Lv.Max") : "Lv." + std::to_string(level);
}

std::string CharacterLook::Name(int charID) {
    const CharacterInfoData* row = TableManager::CharacterInfoTable.GetData(charID);
    return row != nullptr ? LocalizationManager::GetTranslation(LocalizationTable::Character, row->Localname)
                          : std::string();
}

std::string CharacterLook::StaminaText(int charID) {
    return std::to_string(CharacterStaminaSystem::GetRealStamina(charID)) + "/" +
           std::to_string(CharacterManager::GetAttribute(charID, eCharacterAttributeType::Stamina));
}

void CharacterLook::LoadHead(engine::ObjRef<engine::ui::Image> image, int charID,
                             std::function<void()> shown) {
    Load(std::move(image), eBundle::CharacterHead, "CharacterHead_" + std::to_string(charID),
         std::move(shown));
}

void CharacterLook::LoadFigure(engine::ObjRef<engine::ui::Image> image, int charID) {
    Load(std::move(image), eBundle::Character, "Character_" + std::to_string(charID));
}

void CharacterLook::HuntIcon(engine::ObjRef<engine::ui::Image> image, int iconID) {
    if (!image)
        return;
    // Clears the previous area's icon at once; zero alpha keeps the image invisible while it has
    // no sprite. A negative id stops there.
    image->SetSprite(nullptr);
    image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    if (iconID < 0)
        return;
    AtlasStation::GetHuntUIAtlas(iconID, [image](const SpritePtr& sprite) {
        if (image && sprite) {
            image->SetSprite(sprite);
            image->SetColor(engine::Color::White());
        }
    });
}

void CharacterLook::AtlasIcon(engine::ObjRef<engine::ui::Image> image, const std::string& atlas,
                              const std::string& sprite) {
    if (image)
        ScreenLayout::AtlasSprite(*image, atlas, sprite, false);
}
