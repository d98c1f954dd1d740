#pragma once

#include <vector>

#include "data/map/HuntAreaSetting.h"
#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"

class ElementMissionAreaInfo;

// The search points a hunting area can yield, one row per point of its pool in ascending id order
// (its picture, name, requirements and rewards; unknown until discovered). Read only.
class PopupUI_MissionAreaInfo : public PopupUIBase {
public:
    engine::ObjRef<engine::ui::ScrollRect> ScrollRectInfo;
    engine::ObjRef<engine::ui::Button> ButtonX;
    std::vector<engine::ObjRef<ElementMissionAreaInfo>> ElementMissionAreaInfos;
    ::HuntAreaSetting HuntAreaSetting;

    // The ids listed, in row order.
    const std::vector<int>& ShownIDs() const { return shownIDs_; }
    // The pool's ids sorted ascending.
    static std::vector<int> SortedIDs(const ::HuntAreaSetting& setting);

    void Show(const ::HuntAreaSetting& huntAreaSetting);
    using PopupUIBase::Show;
    void ClickX();
    void EscapeDo() override { ClickX(); }

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void SetupInfo();

    std::vector<int> shownIDs_;
    std::vector<engine::ScopedConnection> clicks_;
};
