#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/popups/RewardHoldPopup.h"

// A character who joined: the picture and "<name> joined"; a tap anywhere closes it once it has been
// shown for 0.8 s. The close callback runs after the closing.
class PopupUI_RewardCharacter : public RewardHoldPopup {
public:
    static constexpr float HoldSeconds = 0.8f;

    engine::ObjRef<engine::ui::Text> TextUnlock;
    engine::ObjRef<engine::ui::Image> ImageCharacter;
    std::function<void()> HideCallBack;

    void Show(int CharID, std::function<void()> hideCallBack);
    using RewardHoldPopup::Show;

    void HideEnd() override;

    static void RegisterTemplate();

protected:
    float HoldTime() const override { return HoldSeconds; }

private:
    engine::Task<void> Open(int CharID);
};
