#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/character/ElementCharacterChoose.h"
#include "songs/screens/ICharacterPickerPopup.h"
#include "ui/popup/PopupUIBase.h"

// The song selection's character picker: every character usable on the island with its level,
// experience, stamina and (on the island) its work; a tap chooses the character the next song is
// played for, and the picker stays open.
class PopupUI_CharacterChoose : public PopupUIBase, public ICharacterPickerPopup {
public:
    engine::ObjRef<engine::ui::Text> TextWorkState;
    engine::ObjRef<engine::ui::ScrollRect> ScrollList;
    engine::ObjRef<engine::ui::Button> ButtonX;
    engine::ObjRef<engine::ui::Button> ButtonBlock;
    engine::ObjRef<engine::GameObject> ImageChoose;
    std::vector<engine::ObjRef<ElementCharacterChoose>> ElementCharacterChooses;
    std::function<void()> CloseCallback;
    std::function<void()> UpdateCharacterEvent;

    void Show(std::function<void()> callback, std::function<void()> updateCharacterEvent) override;
    using PopupUIBase::Show;
    void OnCharacterChoose(ElementCharacterChoose& row);
    void ClickX();
    void EscapeDo() override { ClickX(); }
    void HideEnd() override;
    bool ListReady() const { return listReady_; }

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::Task<void> SetupWorkState();
    void Mark(ElementCharacterChoose& row);

    bool listReady_ = false;
    unsigned build_ = 0;
    std::vector<engine::ScopedConnection> clicks_;
};
