/*
 * Ties a mission point's countdown to its marker; SetCD comes last so that the owner's handlers
 * receive the phase change it sets off.
 */
#include "player/countdown/CDSystem_MissionPointWork.h"

void CDSystem_MissionPointWork::Init(IMapObject_Mission& owner) {
    MapObject_MissionPoint = &owner;
    stateChange_ = OnCDStateChange.Connect([&owner](CDSystem& cd) { owner.OnCDStateChange(cd); });
    timeChange_ = OnCDTimeChange.Connect([&owner](CDSystem& cd) { owner.OnCDTimeChange(cd); });
    finish_ = OnCDFinish.Connect([&owner](CDSystem& cd) { owner.OnCDFinish(cd); });
    SetCD(owner.GetMissionValueStateData().EndTime);
}
