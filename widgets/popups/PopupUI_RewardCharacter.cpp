/*
 * Prepares the unlock sentence and the picture of a character and shows the popup only when both
 * are in place. Show stores the callback and starts Open as a task bound to the popup's lifetime;
 * Open waits for the sprite and then calls the base Show. HideEnd finishes the base closing before
 * it runs the callback.
 */
#include "widgets/popups/PopupUI_RewardCharacter.h"

#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/popups/RewardPopupLayout.h"

void PopupUI_RewardCharacter::Show(int CharID, std::function<void()> hideCallBack) {
    HideCallBack = std::move(hideCallBack);
    engine::RunOwned(Lifetime(), [this, CharID]() { return Open(CharID); }).Forget();
}

engine::Task<void> PopupUI_RewardCharacter::Open(int CharID) {
    std::string name;
    // Without a table row the name stays empty and the sentence is still built around it.
    if (const CharacterInfoData* row = TableManager::CharacterInfoTable.GetData(CharID))
        name = LocalizationManager::GetTranslation(LocalizationTable::Character, row->Localname);
    if (TextUnlock)
        TextUnlock->SetText(
            LocalizationManager::GetTranslation(LocalizationTable::IAP, "UnlockCharacterFormat", {name}));
    // The image is off while the sprite loads, so a reused popup doesn't carry the previous
    // character's picture.
    if (ImageCharacter)
        ImageCharacter->SetEnabled(false);
    SpritePtr picture = co_await AtlasStation::GetCharacterAtlas(CharID);
    if (ImageCharacter) {
        ImageCharacter->SetSprite(picture);
        ImageCharacter->SetColor(engine::Color::White());
        ImageCharacter->SetEnabled(true);
    }
    PopupUIBase::Show();
}

void PopupUI_RewardCharacter::HideEnd() {
    PopupUIBase::HideEnd();
    // Copied first, so the callback may call Show on this popup and replace the member while it is
    // still running.
    std::function<void()> callback = HideCallBack;
    if (callback)
        callback();
}

void PopupUI_RewardCharacter::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_RewardCharacter", [](engine::GameObject& root) {
            const engine::Vector2 size{1000.0f, 860.0f};
            engine::GameObject& group = RewardPopupLayout::Panel(root, size);
            RewardPopupLayout::Rays(group, {0.0f, 40.0f}, 760.0f);
            auto& picture = PopupLayout::Box(group, "ImageCharacter", {0.0f, 40.0f}, {560.0f, 560.0f},
                                             engine::Color::White());
            picture.SetPreserveAspect(true);
            // The picture takes no raycasts, which leaves taps on it to the block built on the
            // root.
            picture.SetRaycastTarget(false);
            engine::ui::Text& unlock =
                RewardPopupLayout::Ribbon(group, {0.0f, -330.0f}, 900.0f, "TextUnlock");
            engine::GameObject& block = RewardPopupLayout::Block(root);
            auto& popup = root.AddComponent<PopupUI_RewardCharacter>();
            popup.ObjBlock = &block;
            popup.TextUnlock = unlock;
            popup.ImageCharacter = picture;
        });
}
