#pragma once

#include <memory>

#include "widgets/services/IItemInfoPopups.h"
#include "widgets/services/IWidgetEquipment.h"
#include "widgets/services/IWidgetIcons.h"
#include "widgets/services/IWidgetInventory.h"

// Where the common widgets find the services of the subsystems above them. Each slot holds a
// default until the owner registers (null puts the default back; so does an engine reset):
// the inventory default reads the live save and raises no events, the equipment default reads the
// save's records, the icons default is AtlasStation, the popups default logs.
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

    static void ResetToDefaults();
};
