/*
 * Fills the service slots and template registrations that the widgets depend on at run time.
 */
#include "widgets/WidgetsSetup.h"

#include <memory>

#include "ui/services/UiServices.h"
#include "widgets/notices/SaveFailureNotice.h"
#include "widgets/popups/PopupUI_TutorialGame.h"
#include "widgets/popups/RewardPopupsSetup.h"
#include "widgets/services/AtlasIcons.h"
#include "widgets/services/MessagePopups.h"
#include "widgets/services/WidgetServices.h"
#include "widgets/templates/CellTemplates.h"

void WidgetsSetup::Register() {
    UiServices::SetMessages(std::make_shared<MessagePopups>());
    // ElementFlyItem calls straight through WidgetServices::Icons(), so this must run before such
    // a cell is given data.
    WidgetServices::SetIcons(std::make_shared<AtlasIcons>());
    CellTemplates::Register();
    RewardPopupsSetup::Register();
    PopupUI_TutorialGame::RegisterTemplate();
    SaveFailureNotice::Install();
}
