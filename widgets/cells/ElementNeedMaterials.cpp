#include "widgets/cells/ElementNeedMaterials.h"

void ElementNeedMaterials::SetData(int itemID, int needCount) {
    if (::ElementItemFrame2* frame = ElementItemFrame2.Get())
        frame->SetData(itemID, needCount);
}
