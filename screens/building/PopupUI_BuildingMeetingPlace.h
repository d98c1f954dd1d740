#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "screens/building/BuildingPopupBase.h"
#include "screens/building/ElementBuildingMeetingPlace.h"
#include "widgets/cells/ElementNeedMaterials.h"

// The meeting place: the island's festivals in pooled rows (locked ones under a cover, the running one
// marked with its time left) and the detail of one with its picture, materials, effect and stamina.
// Start checks the building, the running festival, a free character and the materials, then hands over
// to the character assignment; the confirmed character prepares the festival through the festival
// manager with one drawn song, which a repeat after a time-out sends again, and the character's
// progress opens on the festival's challenge.
class PopupUI_BuildingMeetingPlace : public BuildingPopupBase {
public:
    engine::ObjRef<engine::ui::Image> ImageBuilding;
    engine::ObjRef<engine::ui::ScrollRect> ScrollViewMeetingPlace;
    std::vector<engine::ObjRef<ElementBuildingMeetingPlace>> ElementBuildingMeetingPlaces;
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
    void Hide() override;
    // The rows are in place (they are taken from the pool one after another).
    bool RowsReady() const { return rowsReady_; }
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
    engine::Task<void> SetupElement(int generation);
    void GiveRowsBack();
    engine::Task<void> SetupNeedItems(int generation);
    engine::Task<void> RunFestival(BuildingRef building, int festivalID, int charID, int propsID, int songID,
                                   bool isRepeatApi);
    int generation_ = 0;
    int rowsGeneration_ = 0;
    bool rowsReady_ = false;
    bool calling_ = false;
    std::vector<engine::ScopedConnection> clicks_;
};
