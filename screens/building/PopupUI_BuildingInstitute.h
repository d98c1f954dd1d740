#pragma once

#include <functional>
#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "screens/building/BuildingPopupBase.h"
#include "widgets/cells/ElementMoney.h"
#include "widgets/cells/ElementNeedMaterials.h"

// The institute's research list (a row for each research of the island in the research table) and the
// detail of one research: the next level, its effect, what it costs (a first cost in money in the
// money label, every other cost as a material cell). Research is kept on the device only, so it is open in
// local mode and refused in server mode (nothing is spent that the next fetch from the server would undo).
class PopupUI_BuildingInstitute : public BuildingPopupBase {
public:
    static constexpr engine::Vector2 RowSize{1240.0f, 150.0f};

    engine::ObjRef<engine::RectTransform> ScrollContent;
    std::vector<engine::ObjRef<engine::ui::Button>> ResearchRows;
    engine::ObjRef<engine::GameObject> ObjectListGroup;
    engine::ObjRef<engine::GameObject> ObjectResearchGroup;
    engine::ObjRef<engine::ui::Text> TextResearchName;
    engine::ObjRef<engine::ui::Text> TextEffect;
    engine::ObjRef<engine::GameObject> ObjectMax;
    engine::ObjRef<engine::RectTransform> NeedMaterialsGroup;
    std::vector<engine::ObjRef<ElementNeedMaterials>> ElementNeedMaterialses;
    engine::ObjRef<::ElementMoney> ElementMoney;
    engine::ObjRef<engine::ui::Button> ButtonResearch;
    engine::ObjRef<engine::ui::Button> ButtonResearchBack;

    int ResearchID = -1;
    std::vector<ItemValueStateData> NeedItems;

    void Show(const BuildingRef& building, std::function<void()> callback);
    using PopupUIBase::Show;
    void ShowResearchGroup(bool show);
    void SetupResearchGroup(int researchID);
    void ClickResearch();
    void ClickResearchBack();
    // Whether research can be done in the chosen mode.
    static bool ResearchOpen();
    // The row's title and effect texts for the saved level.
    static std::string RowText(int mapID, int researchID);

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void SetupRows();
    engine::ui::Button& AddRow();
    engine::Task<void> SetupNeedMaterials(int generation, size_t first);
    int generation_ = 0;
    std::vector<engine::ScopedConnection> clicks_;
};
