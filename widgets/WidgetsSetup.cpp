#include "widgets/WidgetsSetup.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "data/profile/services/IMessageManager.h"
#include "data/profile/services/ProfileServices.h"
#include "ui/services/UiServices.h"
#include "widgets/MessageManager.h"
#include "widgets/notices/SaveFailureNotice.h"
#include "widgets/popups/PopupUI_TutorialGame.h"
#include "widgets/popups/RewardPopupsSetup.h"
#include "widgets/services/AtlasIcons.h"
#include "widgets/services/MessagePopups.h"
#include "widgets/services/WidgetServices.h"
#include "widgets/templates/CellTemplates.h"

namespace {

class ProfileMessages : public IMessageManager {
public:
    void NoticeMessage(const std::string& key, std::function<void()> onClose) override {
        MessageManager::NoticeMessage(key, std::move(onClose));
    }
};

}  // namespace

void WidgetsSetup::Register() {
    UiServices::SetMessages(std::make_shared<MessagePopups>());
    ProfileServices::SetMessageManager(std::make_shared<ProfileMessages>());
    WidgetServices::SetIcons(std::make_shared<AtlasIcons>());
    CellTemplates::Register();
    RewardPopupsSetup::Register();
    PopupUI_TutorialGame::RegisterTemplate();
    SaveFailureNotice::Install();
}
