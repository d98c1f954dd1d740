#include "widgets/screen/PlayerCard.h"

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"

void PlayerCard::ShowName(engine::ui::Text* text, const std::string& nickName) {
    if (text != nullptr)
        text->SetText(nickName.empty() ? LocalizationManager::GetTranslation(LocalizationTable::GameSettings,
                                                                             "DefaultName")
                                       : nickName);
}

void PlayerCard::ShowHead(const engine::ObjRef<engine::ui::Image>& image, int headId) {
    if (image)
        image->SetEnabled(false);
    engine::ObjRef<engine::ui::Image> head = image;
    AtlasStation::GetPlayerHeadAtlas(headId, [head](const SpritePtr& sprite) {
        if (head && sprite) {
            head->SetSprite(sprite);
            head->SetColor(engine::Color::White());
            head->SetEnabled(true);
        }
    }).Forget();
}
