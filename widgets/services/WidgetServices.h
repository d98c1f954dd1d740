#pragma once

#include <memory>

#include "widgets/services/IItemInfoPopups.h"
#include "widgets/services/IWidgetEquipment.h"
#include "widgets/services/IWidgetIcons.h"
#include "widgets/services/IWidgetInventory.h"

// Where the common widgets find the services of the subsystems above them: the inventory and the
// equipment (player/), the icons (AtlasIcons, the widgets' own), the item information popups. The
// executable's composition fills every slot; reading one nobody filled stops the program with its
// name. Null empties a slot; so does an engine reset.
class WidgetServices {
public:
    static std::shared_ptr<IWidgetInventory> Inventory();
    static void SetInventory(std::shared_ptr<IWidgetInventory> service);

    static std::shared_ptr<IWidgetEquipment> Equipment();
    static void SetEquipment(std::shared_ptr<IWidgetEquipment> service);

    static std::shared_ptr<IWidgetIcons> Icons();
    static void SetIcons(std::shared_ptr<IWidgetIcons> service);

    static std::shared_ptr<IItemInfoPopups> InfoPopups();
    static void SetInfoPopups(std::shared_ptr<IItemInfoPopups> service);

    static void EmptySlots();
};
