#pragma once

#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/cells/ElementMissionAward2.h"

// The items and experience a finished order pays, in a scrolling grid of five cells a line; blank
// cells complete the last line. The view is one line high, two from six items on.
class PopupUI_ItemAward : public PopupUIBase {
public:
    static constexpr int LineCount = 5;
    static constexpr float OneLineHeight = 220.0f;
    static constexpr float TwoLineHeight = 366.0f;
    static constexpr float LinePitch = 186.0f;

    engine::ObjRef<engine::ui::ScrollRect> ScrollRectAward;
    std::vector<engine::ObjRef<ElementMissionAward2>> ElementMissionAwards;
    engine::ObjRef<engine::ui::Button> ButtonX;
    std::vector<ItemValueStateData> AwardList;

    // The cells for a count of stacks: rounded up to whole lines.
    static int CellCount(int stacks);

    void Show(std::vector<ItemValueStateData> awardList);
    using PopupUIBase::Show;

    engine::Task<void> SetupScreen();
    engine::Task<ElementMissionAward2*> CloneElementMissionAward();
    void ClickX();
    void EscapeDo() override { ClickX(); }

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::ScopedConnection clickX_;
    int generation_ = 0;
};
