#pragma once

#include <functional>
#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"
#include "widgets/frames/ElementItemFrame2.h"

// A material need: icon and live have/need count from the inventory.
class ElementNeedMaterials : public engine::Behaviour {
public:
    engine::ObjRef<::ElementItemFrame2> ElementItemFrame2;

    void SetData(int itemID, int needCount);

    // Gives back the cells held, then takes a pooled cell under `parent` for each need, shown at
    // `scale`; once `current` is false the fill stops and the cell just taken goes back.
    static engine::Task<void> Refill(std::vector<engine::ObjRef<ElementNeedMaterials>>& cells,
                                     std::vector<ItemValueStateData> needs, engine::RectTransform* parent,
                                     float scale, std::function<bool()> current);
};
