#pragma once

#include <functional>
#include <vector>

#include "engine/core/ObjRef.h"
#include "player/countdown/CDSystem.h"
#include "screens/building/BuildingPopupBase.h"
#include "screens/building/ElementWorkPlaceMaking.h"
#include "screens/building/PageReinforce.h"
#include "screens/building/PageWorkPlaceMake.h"
#include "ui/popups/PopupLayout.h"

// The one-slot crafting popups (workplace and machine workplace make equipment, the kitchen makes
// items): the products, the selected product with the running job's time and skip, and (not for the
// kitchen) the reinforcement page, whose page buttons light the open one. Make and skip call the workplace
// manager at once, one request at a time; a finished job is collected and announced.
class PopupUI_BuildingWorkPlaceBase : public BuildingPopupBase {
public:
    enum class Kind { WorkPlace, MachineWorkPlace, KitchenPlus };
    // The colours of the page buttons: the open page's is lit.
    static constexpr engine::Color PageSelected = PopupLayout::AccentColor;
    static constexpr engine::Color PageIdle{0.25f, 0.45f, 0.75f, 1.0f};

    engine::ObjRef<::PageWorkPlaceMake> PageWorkPlaceMake;
    engine::ObjRef<::PageReinforce> PageReinforce;
    engine::ObjRef<engine::GameObject> ObjectPageMake;
    engine::ObjRef<engine::ui::Button> TogglePageMake;
    engine::ObjRef<engine::ui::Button> TogglePageReinforce;
    engine::ObjRef<::ElementWorkPlaceMaking> ElementWorkPlaceMaking;

    // The building's crafting countdown, set from the job's end.
    CDSystem CDSystem_Make;
    // Set when the building's map object marks a finished job itself and then asks for the collection;
    // without one the popup marks it.
    bool MapOwnsFinish = false;

    Kind GetKind() const { return kind_; }
    bool MakesItems() const { return kind_ == Kind::KitchenPlus; }
    // The job record of the building.
    const BuildingWorkPlaceValueStateDate& Job() const;
    bool IsRunning() const { return CDSystem_Make.State() == eCDState::CoolDown; }

    void Show(const BuildingRef& building, std::function<void()> callback);
    using PopupUIBase::Show;
    void Hide() override;
    void ClickX() override;

    void SelectProduct(int productID, int index);
    void MakeProduct(int productID);
    void GemSkip();
    void TicketSkip();
    void AdsSkip();
    // Collects a finished job 0.25 s later and announces it.
    void CheckRewardItem();
    void OnTogglePageMakeValueChange(bool isOn);
    void OnTogglePageReinforceValueChange(bool isOn);
    // Manager calls go one at a time (the page's reinforcement included).
    bool Calling() const { return IsBusy(); }
    void SetCalling(bool calling) { SetBusy(calling); }

protected:
    explicit PopupUI_BuildingWorkPlaceBase(Kind kind) : kind_(kind) {}
    void Awake() override;
    static void BuildWorkPlaceTemplate(engine::GameObject& root, PopupUI_BuildingWorkPlaceBase& popup);

private:
    engine::Task<void> SetupPage(int generation);
    engine::Task<void> DoMake(int productID, bool isRepeatApi);
    enum class Skip { Gem, Ticket, Ads };
    engine::Task<void> DoSkip(Skip skip, bool isRepeatApi);
    engine::Task<void> FinishAndCollect(bool isRepeatApi);
    engine::Task<void> Collect();
    // Hands the finished product over and announces it (`kept`: the job as it was before the
    // collection); a failure offers the repeat with the first token, whose success announces it.
    engine::Task<void> RewardCall(BuildingRef building, BuildingWorkPlaceValueStateDate kept,
                                  bool isRepeatApi);
    void OnCDFinish();
    Kind kind_;
    int generation_ = 0;
    bool collecting_ = false;
    engine::ScopedConnection stateChange_;
    engine::ScopedConnection timeChange_;
    engine::ScopedConnection finish_;
    std::vector<engine::ScopedConnection> toggles_;
};

class PopupUI_BuildingWorkPlace : public PopupUI_BuildingWorkPlaceBase {
public:
    PopupUI_BuildingWorkPlace() : PopupUI_BuildingWorkPlaceBase(Kind::WorkPlace) {}
    static void RegisterTemplate();
};

class PopupUI_BuildingMachineWorkPlace : public PopupUI_BuildingWorkPlaceBase {
public:
    PopupUI_BuildingMachineWorkPlace() : PopupUI_BuildingWorkPlaceBase(Kind::MachineWorkPlace) {}
    static void RegisterTemplate();
};

class PopupUI_BuildingKitchenPlus : public PopupUI_BuildingWorkPlaceBase {
public:
    PopupUI_BuildingKitchenPlus() : PopupUI_BuildingWorkPlaceBase(Kind::KitchenPlus) {}
    static void RegisterTemplate();
};
