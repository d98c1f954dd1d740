#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/character/ElementCharacterWorkState.h"
#include "ui/popup/PopupUIBase.h"

// The work overview of the island's heads-up screen: every character usable on the island with its
// work and timer, and the count of the free ones; a row's tap leads to its work and closes the overview.
class PopupUI_CharacterWorkState : public PopupUIBase {
public:
    engine::ObjRef<engine::ui::Text> TextWorkState;
    engine::ObjRef<engine::ui::ScrollRect> ScrollList;
    engine::ObjRef<engine::ui::Button> ButtonX;
    std::vector<engine::ObjRef<ElementCharacterWorkState>> ElementCharacterWorkStates;

    // `callback` is the close action (run once when the overview has hidden).
    void Show(std::function<void()> callback);
    // Opens with the close action already set (CloseEvent) and builds the list.
    void Show() override;
    void ClickX();
    void EscapeDo() override { ClickX(); }
    bool ListReady() const { return listReady_; }

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::Task<void> SetupWorkState();

    bool listReady_ = false;
    unsigned build_ = 0;
    engine::ScopedConnection close_;
};
