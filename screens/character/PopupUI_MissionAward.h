#pragma once

#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/cells/ElementMissionAward2.h"

// The rewards a running mission has collected so far, in full lines of reward cells (the last line
// filled up with empty cells), or a line saying nothing was found yet. Only shows and closes.
class PopupUI_MissionAward : public PopupUIBase {
public:
    static constexpr int LineCount = 5;

    engine::ObjRef<engine::ui::ScrollRect> ScrollRectAward;
    engine::ObjRef<engine::ui::Button> ButtonX;
    // Said instead of an empty list.
    engine::ObjRef<engine::ui::Text> TextEmpty;
    std::vector<engine::ObjRef<ElementMissionAward2>> ElementMissionAwards;
    std::vector<ItemValueStateData> AwardList;

    // Cells for n items: n rounded up to a whole number of lines.
    static int CellCount(int n);
    bool Ready() const { return ready_; }

    void Show(std::vector<ItemValueStateData> awardList);
    using PopupUIBase::Show;
    void ClickX();
    void EscapeDo() override { ClickX(); }

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::Task<void> SetupScreen();

    bool ready_ = false;
    unsigned build_ = 0;
    std::vector<engine::ScopedConnection> clicks_;
};
