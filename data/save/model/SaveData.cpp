/*
 * Gives SaveData the behaviour of a plain value although its profile sits behind a shared pointer.
 * Copying clones the profile, assignment goes through the copy constructor, and equality looks at
 * the profile's content. Members are listed by hand, so a new one must be added to both the copy
 * constructor and operator==, or copies lose it and comparisons ignore it.
 */
#include "data/save/model/SaveData.h"

namespace {

std::shared_ptr<PlayerInfoData> CopyProfile(const std::shared_ptr<PlayerInfoData>& profile) {
    // A null source, such as a moved-from save, yields a default profile, so the copy's pointer is
    // never null.
    return profile ? std::make_shared<PlayerInfoData>(*profile) : std::make_shared<PlayerInfoData>();
}

}  // namespace

SaveData::SaveData(const SaveData& other)
    : AppVer(other.AppVer),
      SID(other.SID),
      PlayerInfoData(CopyProfile(other.PlayerInfoData)),
      LoginTime(other.LoginTime),
      RefreshPointTime(other.RefreshPointTime),
      PauseTime(other.PauseTime),
      LeaveTime(other.LeaveTime),
      CharacterValueStateDatas(other.CharacterValueStateDatas),
      WorkValueStateDatas(other.WorkValueStateDatas),
      MapValueStateDatas(other.MapValueStateDatas),
      ItemValueStateDatas(other.ItemValueStateDatas),
      PlayerMissionProgressDatas(other.PlayerMissionProgressDatas),
      PlayerMissionRewardDatas(other.PlayerMissionRewardDatas) {}

SaveData& SaveData::operator=(const SaveData& other) {
    if (this != &other) {
        // The full copy is made first, so an exception while copying leaves this object unchanged.
        // The move then swaps in the new profile pointer; other holders of the old profile keep
        // their record untouched.
        SaveData copy(other);
        *this = std::move(copy);
    }
    return *this;
}

bool SaveData::operator==(const SaveData& other) const {
    // With both profiles present the contents decide; otherwise the pointers are compared, which
    // is true just when both are null.
    const bool sameProfile = (PlayerInfoData && other.PlayerInfoData)
                                 ? *PlayerInfoData == *other.PlayerInfoData
                                 : PlayerInfoData == other.PlayerInfoData;
    return sameProfile && AppVer == other.AppVer && SID == other.SID && LoginTime == other.LoginTime &&
           RefreshPointTime == other.RefreshPointTime && PauseTime == other.PauseTime &&
           LeaveTime == other.LeaveTime && CharacterValueStateDatas == other.CharacterValueStateDatas &&
           WorkValueStateDatas == other.WorkValueStateDatas &&
           MapValueStateDatas == other.MapValueStateDatas &&
           ItemValueStateDatas == other.ItemValueStateDatas &&
           PlayerMissionProgressDatas == other.PlayerMissionProgressDatas &&
           PlayerMissionRewardDatas == other.PlayerMissionRewardDatas;
}
