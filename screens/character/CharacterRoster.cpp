/*
 * Narrows the save's character ids first by island and then by work record, keeping their order.
 * Free builds on Usable, while FreeCount trusts the list it is given and applies no island test
 * itself.
 */
#include "screens/character/CharacterRoster.h"

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"

std::vector<int> CharacterRoster::Usable(int mapID) {
    std::vector<int> ids;
    for (int id : SaveDataSystem::Instance().GetIDList_CharacterValueStateData()) {
        const CharacterData* row = TableManager::CharacterTable.GetData(id);
        // For island 2, rows with Map 2 or -1 stay and one with Map 3 is dropped, as is a saved id
        // without a table row.
        if (row == nullptr || (row->Map != -1 && row->Map != mapID))
            continue;
        ids.push_back(id);
    }
    return ids;
}

std::vector<int> CharacterRoster::Free(int mapID) {
    std::vector<int> ids;
    for (int id : Usable(mapID))
        if (SaveDataSystem::Instance().Get_WorkValueStateData(id).WorkType == eWorkType::None)
            ids.push_back(id);
    return ids;
}

int CharacterRoster::FreeCount(const std::vector<int>& listed) {
    int count = 0;
    for (int id : listed)
        if (SaveDataSystem::Instance().Get_WorkValueStateData(id).WorkType == eWorkType::None)
            ++count;
    return count;
}
