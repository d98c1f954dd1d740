/*
 * Passes a material need on to the preview frame when one is bound.
 */
#include "widgets/cells/ElementNeedMaterials_Fake.h"

void ElementNeedMaterials_Fake::SetData(int itemID, int needCount) {
    if (::ElementItemFrame2_Fake* frame = ElementItemFrame2_Fake.Get())
        frame->SetData(itemID, needCount);
}
