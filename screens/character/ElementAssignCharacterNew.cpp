/*
 * Fills and draws one selectable character entry whose stamina bar can preview a cost. The owner
 * calls SetData first, then ShowSelect with the selected index, which is the step that draws the
 * bar. A tap changes nothing in the row itself: it hands the character and index to the owner's
 * callback, and the owner decides what is selected.
 */
#include "screens/character/ElementAssignCharacterNew.h"

#include <utility>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/character/CharacterManager.h"
#include "player/character/CharacterStaminaSystem.h"
#include "screens/character/CharacterLook.h"
#include "widgets/screen/ScreenLayout.h"

// The bar is not drawn here. ShowSelect reads the ID, index and cost stored here, so it has to
// follow, also when the row is given another character.
void ElementAssignCharacterNew::SetData(int charID, int index, float costStamina,
                                        SelectAction selectCallBack) {
    charID_ = charID;
    index_ = index;
    costStamina_ = costStamina;
    selectCallBack_ = std::move(selectCallBack);
    CharacterLook::LoadHead(ImageCharacter, charID);
    if (TextName)
        TextName->SetText(CharacterLook::Name(charID));
}

void ElementAssignCharacterNew::ShowSelect(int selectIndex) {
    if (!StaminaBar)
        return;
    const float max =
        static_cast<float>(CharacterManager::GetAttribute(charID_, eCharacterAttributeType::Stamina));
    const float now = static_cast<float>(CharacterStaminaSystem::GetRealStamina(charID_));
    // With selectIndex 2 and a stored cost of 15, the row with index 2 passes 15 and the row with
    // index 3 passes 0.
    StaminaBar->SetData(max, now, selectIndex == index_ ? costStamina_ : 0.0f);
}

void ElementAssignCharacterNew::Awake() {
    if (ButtonThis)
        click_ = ButtonThis->OnClick().Connect(
            [this] {
                // The callback is looked up at the tap, so SetData may set or replace it after the
                // click was connected.
                if (selectCallBack_)
                    selectCallBack_(charID_, index_);
            },
            Lifetime());
}

void ElementAssignCharacterNew::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            using L = ScreenLayout;
            root.GetRectTransform()->SetSizeDelta({200.0f, 230.0f});
            auto& row = root.AddComponent<ElementAssignCharacterNew>();
            row.ButtonThis =
                &L::Button(root, "ButtonThis", {0.0f, 0.0f}, {196.0f, 226.0f}, L::PanelLight, "", "");
            row.ImageCharacter =
                &L::Box(root, "ImageCharacter", {0.0f, 30.0f}, {150.0f, 150.0f}, {0.30f, 0.34f, 0.42f, 1.0f});
            row.TextName = &L::Label(root, "TextName", {0.0f, -62.0f}, {184.0f, 28.0f}, 22, L::Title);
            row.StaminaBar =
                &ElementStaminaBar::Build(root, "ElementStaminaBar", {0.0f, -92.0f}, 170.0f, 18.0f);
        });
}
