#pragma once

#include "widgets/frames/ElementItemFrame2Base.h"

// A material with its live have/need count from the inventory.
class ElementItemFrame2 : public ElementItemFrame2Base {
public:
    void SetData(int itemID, int needCount);
    // The map id is not compared: a change of the item on any island rewrites the label.
    void OnItemCountChange(int mapID, int itemID, int itemCount);
    void OnMoneyCountChange(int money);

protected:
    void Awake() override;
};
