#pragma once

#include "widgets/frames/ElementItemFrame2Base.h"

// A material with its live have/need count from the preview inventory.
class ElementItemFrame2_Fake : public ElementItemFrame2Base {
public:
    void SetData(int itemID, int needCount);
    void OnItemCountChange_Fake(int itemID, int itemCount);
    void OnMoneyCountChange_Fake(int money);

protected:
    void Awake() override;
};
