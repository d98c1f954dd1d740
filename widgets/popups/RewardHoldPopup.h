#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "ui/popup/PopupUIBase.h"

// A reward popup that fades and grows open, holds for HoldTime(), and then closes at a tap anywhere
// on its block (or the back key).
class RewardHoldPopup : public PopupUIBase {
public:
    engine::ObjRef<engine::GameObject> ObjBlock;

    engine::Task<void> ShowAction() override;
    void EscapeDo() override;
    void ClickBlock(engine::GameObject* tapped);

protected:
    virtual float HoldTime() const = 0;
    void Awake() override;
};
