#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/ElementGem.h"
#include "widgets/frames/ElementItemFrame1.h"

class PopupUI_BuildingMake;

enum class eBuildingMakeProgressState : int { Empty = 0, Making = 1, Wait = 2, ReadyAdd = 3, Finish = 4 };

// One place of the production queue: a finished product (tap: collect every finished one), the running
// product with its time and skip button, a waiting product, an empty place, or the place that buys one
// more (its price fixed by its position: 20 × index − 40 gems).
class ElementBuildingMakePrpgress : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ElementBuildingMakePrpgress";

    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<::ElementItemFrame1> ElementItemFrame1;
    engine::ObjRef<engine::GameObject> ObjectTimeBack;
    engine::ObjRef<engine::ui::Text> TextProductTime;
    engine::ObjRef<engine::ui::Button> ButtonSkip;
    engine::ObjRef<engine::ui::Button> ButtonAddSpace;
    engine::ObjRef<::ElementGem> ElementGemAddSpace;
    engine::ObjRef<engine::ui::Image> ImageFinishTick;

    eBuildingMakeProgressState State = eBuildingMakeProgressState::Empty;
    int ProductionID = 0;
    int Index = 0;
    int CostGemAddSpace() const { return costGemAddSpace_; }

    void SetData(PopupUI_BuildingMake& popup, int index);
    // Lays the place out from the popup's copy.
    void RefreshData();
    void SetEmpty();
    void SetReadyAdd();
    void SetMaking(int productID);
    void SetWait(int productID);
    void SetFinish(int productID);
    void CheckShowTime();
    // The time label of the running product; the text changes only when the whole second does.
    void ShowTime(int remainSecond);

    void ClickThis();
    void ClickSkip();
    void ClickAddSpace();
    // The add-space popup's confirmation: the preview gems pay the place.
    void DoAddSpace();

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void SetProduct(eBuildingMakeProgressState state, int productID);
    PopupUI_BuildingMake* popup_ = nullptr;
    int costGemAddSpace_ = 0;
    int shownSecond_ = -2;
    std::vector<engine::ScopedConnection> clicks_;
};
