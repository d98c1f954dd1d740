#include "data/tables/missions/AchievementTable.h"

int AchievementTable::GetDataIndex(const std::string& achievementID) const {
    const auto& keys = ListID();
    for (size_t index = 0; index < keys.size(); ++index) {
        if (keys[index] == achievementID) {
            return static_cast<int>(index);
        }
    }
    return -1;
}
