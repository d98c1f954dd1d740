#pragma once

#include <functional>
#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/cells/ElementMissionAward2.h"
#include "widgets/cells/ElementMissionAward3.h"

// The rewards just received, as rows revealed one by one: count rows first, then the player-head
// name rows. The close callback runs after the closing, on every close.
class PopupUI_Reward : public PopupUIBase {
public:
    engine::ObjRef<engine::ui::Button> ButtonX;
    engine::ObjRef<engine::ui::Button> ButtonConfirm;
    engine::ObjRef<engine::RectTransform> RectTransformRewardGroup;
    std::vector<engine::ObjRef<ElementMissionAward3>> ElementMissionAward3s;
    std::vector<engine::ObjRef<ElementMissionAward2>> ElementMissionAward2s;
    std::vector<ItemValueStateData> RewardList;
    std::function<void()> HideCallBack;

    void ShowReward(std::vector<ItemValueStateData> rewards, std::function<void()> hideCallBack);
    void ShowReward(ItemValueStateData reward, std::function<void()> hideCallBack);
    using PopupUIBase::Show;

    engine::Task<void> SetupElementAward();
    engine::Task<void> ShowAction() override;
    void HideEnd() override;
    void EscapeDo() override { ClickX(); }
    void ClickX();

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::Task<void> Open();
    std::vector<engine::ScopedConnection> clicks_;
};
