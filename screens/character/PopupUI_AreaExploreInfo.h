#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/character/ButtonStartWork.h"
#include "screens/character/IExploreArea.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/cells/ElementNeedMaterials.h"
#include "widgets/cells/ElementTime.h"

// The exploration sheet of an area that is ready to explore: the hunting area it hides, the
// materials it takes, its base time and stamina cost. The start refuses a full roster of workers and
// missing materials, then hands over to the assignment popup; the chosen character starts the
// exploration through the area manager.
class PopupUI_AreaExploreInfo : public PopupUIBase {
public:
    static constexpr int TutorialID = 4;

    engine::ObjRef<engine::ui::Image> ImageArea;
    engine::ObjRef<engine::ui::Image> ElementAreaInfo;
    engine::ObjRef<::ElementTime> ElementTime;
    engine::ObjRef<engine::RectTransform> MaterialsGroup;
    // The materials heading, shown only over materials.
    engine::ObjRef<engine::ui::Text> TextNeedTitle;
    engine::ObjRef<::ButtonStartWork> ButtonStartWork;
    engine::ObjRef<engine::ui::Button> ButtonInfo;
    engine::ObjRef<engine::ui::Button> ButtonX;
    engine::ObjRef<engine::ui::Text> TextAreaName;
    std::vector<engine::ObjRef<ElementNeedMaterials>> ElementNeedMaterialss;

    // The area's name in the chosen language ("AreaName_<island>_<area>" of the UI texts).
    static std::string AreaName(int mapID, const AreaSetting& setting);

    IExploreArea* MapObject_Area() const { return area_.get(); }
    bool MaterialsReady() const { return materialsReady_; }

    void Show(std::shared_ptr<IExploreArea> area, std::function<void()> close);
    using PopupUIBase::Show;
    void ClickStart();
    void ClickInfo();
    void ClickX();
    void EscapeDo() override { ClickX(); }
    // The assignment's hand-back: starts the exploration (again, with the flag, after a time-out).
    void DoExplore(int charID, int propsID, bool isRepeatApi);

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::Task<void> FillMaterials();
    engine::Task<void> StartExplore();
    engine::Task<void> Explore(int charID, int propsID, bool isRepeatApi);

    std::shared_ptr<IExploreArea> area_;
    bool materialsReady_ = false;
    unsigned build_ = 0;
    std::vector<engine::ScopedConnection> clicks_;
};
