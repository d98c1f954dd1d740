/*
 * Ties an area's exploration to its map object; the handlers are connected before SetCD, so they
 * also hear the phase change it causes.
 */
#include "player/countdown/CDSystem_AreaExplore.h"

void CDSystem_AreaExplore::Init(IMapObject_Area& owner) {
    MapObject_Area = &owner;
    stateChange_ = OnCDStateChange.Connect([&owner](CDSystem& cd) { owner.OnCDStateChange(cd); });
    timeChange_ = OnCDTimeChange.Connect([&owner](CDSystem& cd) { owner.OnCDTimeChange(cd); });
    finish_ = OnCDFinish.Connect([&owner](CDSystem& cd) { owner.OnCDFinish(cd); });
    SetCD(owner.GetAreaValueStateData().EndTime);
}
