#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "screens/building/BuildingPopupBase.h"
#include "widgets/cells/ElementNeedMaterials.h"

// The meeting place: the island's festivals (locked ones under a cover, the running one marked) and
// the detail of one with its materials, effect and stamina. Start checks the building, the running
// festival, a free character and the materials, then hands over to the character assignment; the
// confirmed character prepares the festival through the festival manager with one drawn song, which
// a repeat after a time-out sends again.
class PopupUI_BuildingMeetingPlace : public BuildingPopupBase {
public:
    engine::ObjRef<engine::ui::Image> ImageBuilding;
    std::vector<engine::ObjRef<engine::ui::Button>> FestivalRows;
    std::vector<engine::ObjRef<engine::GameObject>> FestivalMarks;
    engine::ObjRef<engine::GameObject> ObjectListGroup;
    engine::ObjRef<engine::GameObject> ObjectFestivalGroup;
    engine::ObjRef<engine::ui::Text> TextFestivalName;
    engine::ObjRef<engine::ui::Image> ImageFestival;
    engine::ObjRef<engine::ui::Text> TextFestivalEffectTime;
    engine::ObjRef<engine::ui::Text> TextFestivalEffect;
    engine::ObjRef<engine::RectTransform> RectMaterialsGroup;
    std::vector<engine::ObjRef<ElementNeedMaterials>> ElementNeedMaterialss;
    engine::ObjRef<engine::ui::Button> ButtonStartWork;
    engine::ObjRef<engine::ui::Text> TextStamina;
    engine::ObjRef<engine::ui::Button> ButtonNextFestival;
    engine::ObjRef<engine::ui::Button> ButtonPrevFestival;
    engine::ObjRef<engine::ui::Button> ButtonBackFestival;

    std::vector<int> FestivalIDs;
    int FestivalID = -1;
    int NowIndex = -1;
    std::vector<ItemValueStateData> NeedItems;
    // The song of the preparation being asked for; kept for its repeat.
    std::optional<int> PendingSongID;

    void Show(const BuildingRef& building, std::function<void()> callback);
    using PopupUIBase::Show;
    void ClickUpgrade() override;
    void ShowFestivalGroup(bool show);
    void SetupFestivalGroup(int festivalID);
    bool IsUnlocked(int festivalID) const;
    void ClickNextFestival();
    void ClickPrevFestival();
    void ClickBackFestival();
    void ClickMusic();
    // The assignment's confirmation.
    void DoMusic(int charID, int propsID, bool isRepeatApi);

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void SetupRows();
    engine::Task<void> SetupNeedItems(int generation);
    engine::Task<void> RunFestival(BuildingRef building, int festivalID, int charID, int propsID, int songID,
                                   bool isRepeatApi);
    int generation_ = 0;
    bool calling_ = false;
    std::vector<engine::ScopedConnection> clicks_;
};
