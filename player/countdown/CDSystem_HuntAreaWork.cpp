/*
 * Ties a hunt's countdown to its marker; the handlers go in before SetCD, whose phase change the
 * owner would otherwise miss.
 */
#include "player/countdown/CDSystem_HuntAreaWork.h"

void CDSystem_HuntAreaWork::Init(IMapObject_Mission& owner) {
    MapObject_HuntArea = &owner;
    stateChange_ = OnCDStateChange.Connect([&owner](CDSystem& cd) { owner.OnCDStateChange(cd); });
    timeChange_ = OnCDTimeChange.Connect([&owner](CDSystem& cd) { owner.OnCDTimeChange(cd); });
    finish_ = OnCDFinish.Connect([&owner](CDSystem& cd) { owner.OnCDFinish(cd); });
    SetCD(owner.GetMissionValueStateData().EndTime);
}
