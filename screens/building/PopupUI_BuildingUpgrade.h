#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/building/BuildingRef.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/cells/ElementNeedMaterials.h"
#include "widgets/cells/ElementTime.h"
#include "widgets/popups/WorkResultUpgradeContent.h"

// The repair (from the ruins, level 0) and upgrade sheet of a building: name, levels, what the next
// level brings, materials, time and stamina. Start checks that the building is not making anything,
// that a character is free and that the materials are held, then hands over to the character
// assignment; a confirmed character starts the upgrade, and every building popup closes.
class PopupUI_BuildingUpgrade : public PopupUIBase {
public:
    engine::ObjRef<engine::ui::Text> TextTitle;
    engine::ObjRef<engine::ui::Text> TextSubTitle;
    engine::ObjRef<engine::ui::Text> TextLevelOld;
    engine::ObjRef<engine::ui::Text> TextLevelNew;
    engine::ObjRef<WorkResultUpgradeContent> ElementUpgradeContent;
    engine::ObjRef<engine::RectTransform> RectMaterialsGroup;
    std::vector<engine::ObjRef<ElementNeedMaterials>> ElementNeedMaterialss;
    engine::ObjRef<ElementTime> ElementTime;
    engine::ObjRef<engine::ui::Image> ImageBuilding;
    engine::ObjRef<engine::ui::Text> TextStamina;
    engine::ObjRef<engine::ui::Button> ButtonStartWork;
    engine::ObjRef<engine::ui::Button> ButtonX;

    int BuildingSheetTargetID = -1;
    std::vector<ItemValueStateData> NeedItems;
    const std::optional<BuildingRef>& Building() const { return building_; }

    void Show(const BuildingRef& building, std::function<void()> callback);
    using PopupUIBase::Show;
    void ClickUpgrade();
    void ClickX();
    void EscapeDo() override { ClickX(); }
    // The assignment's confirmation: starts the upgrade with the character and prop.
    void DoUpgrade(int charID, int propsID, bool isRepeatApi);
    // Closes every building popup that is shown or faded out under another.
    static void CheckOtherPopupShow(UIStation& station);

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::Task<void> SetupMaterials(int generation);
    engine::Task<void> RunUpgrade(BuildingRef building, int charID, int propsID, bool isRepeatApi);
    std::optional<BuildingRef> building_;
    int generation_ = 0;
    bool calling_ = false;
    std::vector<engine::ScopedConnection> clicks_;
};
