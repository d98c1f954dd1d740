/*
 * Looks up flow data in the remote configuration and the tutorial table; an unknown tutorial gives
 * nullopt, which differs from a page count of 0.
 */
#include "data/profile/FlowTablesService.h"

#include "data/remote/RemoteConfigSyetem.h"
#include "data/tables/manager/TableManager.h"

const RemoteConfigDate& FlowTablesService::RemoteConfig() const {
    return RemoteConfigSyetem::data();
}

std::optional<int> FlowTablesService::TutorialPages(int tutorialID) const {
    const TutorialData* row = TableManager::TutorialTable.GetData(tutorialID);
    if (row == nullptr)
        return std::nullopt;
    return row->Page;
}
