/*
 * Shows a character in a selectable list and gives a tap two meanings. SetData fills in the look
 * and stores the callbacks, ShowSelect marks the entry when its character is the selected one, and
 * Tap reads that mark to choose between selecting and showing information. The entry does not
 * select itself: the owner answers the select callback by calling ShowSelect.
 */
#include "screens/character/ElementCharacter.h"

#include <utility>

#include "core/assets/eBundle.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/character/CharacterManager.h"
#include "player/character/CharacterStaminaSystem.h"
#include "screens/character/CharacterLook.h"
#include "widgets/screen/ScreenLayout.h"

// The selection mark is not touched here, so call ShowSelect afterwards, above all when the entry
// is given another character.
void ElementCharacter::SetData(int charID, int index, std::function<void(int, int)> select,
                               std::function<void()> showInfo) {
    CharID = charID;
    Index = index;
    SelectCallBack = std::move(select);
    ShowInfoCallBack = std::move(showInfo);
    CharacterLook::LoadHead(ImageCharacter, charID);
    if (TextName)
        TextName->SetText(CharacterLook::Name(charID));
    // The last argument is the cost to preview; this list has none, so the bar gets 0.
    if (StaminaBar)
        StaminaBar->SetData(
            static_cast<float>(CharacterManager::GetAttribute(charID, eCharacterAttributeType::Stamina)),
            static_cast<float>(CharacterStaminaSystem::GetRealStamina(charID)), 0.0f);
}

// Compares character IDs, not list positions, so the mark stays right if the order changes. With
// ID 7 selected, the entry holding 7 is marked and others are cleared.
void ElementCharacter::ShowSelect(int selectCharacter) {
    IsSelectThis = selectCharacter == CharID;
    if (ObjectSelect)
        ObjectSelect->SetActive(IsSelectThis);
    if (ObjectInfoTips)
        ObjectInfoTips->SetActive(IsSelectThis);
}

// The click sounds on each tap, even when no callback is set. A first tap asks for selection; a
// second one asks for information once ShowSelect has marked the entry in between.
void ElementCharacter::Tap() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    if (IsSelectThis) {
        if (ShowInfoCallBack)
            ShowInfoCallBack();
    } else if (SelectCallBack) {
        SelectCallBack(CharID, Index);
    }
}

void ElementCharacter::Awake() {
    if (ButtonThis)
        click_ = ButtonThis->OnClick().Connect([this] { Tap(); }, Lifetime());
}

void ElementCharacter::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            using L = ScreenLayout;
            root.GetRectTransform()->SetSizeDelta({180.0f, 210.0f});
            auto& entry = root.AddComponent<ElementCharacter>();
            // At 184 by 214 the box is 12 units larger than the button in both directions, which
            // leaves a 6 unit frame visible around it as the selection marker.
            engine::ui::Image& select =
                L::Box(root, "ObjectSelect", {0.0f, 0.0f}, {184.0f, 214.0f}, L::Title);
            entry.ObjectSelect = &select.GetGameObject();
            entry.ButtonThis =
                &L::Button(root, "ButtonThis", {0.0f, 0.0f}, {172.0f, 202.0f}, L::PanelLight, "", "");
            entry.ImageCharacter =
                &L::Box(root, "ImageCharacter", {0.0f, 26.0f}, {130.0f, 130.0f}, {0.30f, 0.34f, 0.42f, 1.0f});
            entry.TextName = &L::Label(root, "TextName", {0.0f, -56.0f}, {164.0f, 26.0f}, 20, L::Title);
            entry.StaminaBar =
                &ElementStaminaBar::Build(root, "ElementStaminaBar", {0.0f, -80.0f}, 150.0f, 14.0f);
            // Centred at 120 and 30 high, the hint starts at 105, exactly the top edge of the 210
            // high entry, so it stands above it.
            engine::ui::Text& tips = L::Caption(root, "ObjectInfoTips", {0.0f, 120.0f}, {180.0f, 30.0f}, 22,
                                                "UI", "CharacterInfoTips", L::Title);
            entry.ObjectInfoTips = &tips.GetGameObject();
        });
}
