/*
 * Keeps the record before SetCD, so listeners called by it see the new festival.
 */
#include "player/countdown/CDSystem_Festival.h"

void CDSystem_Festival::Set_FestivalValueStateData(const ::FestivalValueStateData& record) {
    FestivalValueStateData = record;
    SetCD(record.EndTime);
}
