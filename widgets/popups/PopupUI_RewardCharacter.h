#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"

// A character who joined: the picture and "<name> joined"; a tap anywhere closes it once it has been
// shown for 0.8 s. The close callback runs after the closing.
class PopupUI_RewardCharacter : public PopupUIBase {
public:
    static constexpr float HoldSeconds = 0.8f;

    engine::ObjRef<engine::GameObject> ObjBlock;
    engine::ObjRef<engine::ui::Text> TextUnlock;
    engine::ObjRef<engine::ui::Image> ImageCharacter;
    std::function<void()> HideCallBack;

    void Show(int CharID, std::function<void()> hideCallBack);
    using PopupUIBase::Show;

    engine::Task<void> ShowAction() override;
    void HideEnd() override;
    void EscapeDo() override;
    void ClickBlock(engine::GameObject* tapped);

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::Task<void> Open(int CharID);
};
