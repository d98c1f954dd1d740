#pragma once

#include "data/save/model/FestivalValueStateData.h"
#include "player/countdown/CDSystem.h"

// The festival of one island (the festival rules keep one per island).
class CDSystem_Festival : public CDSystem {
public:
    using CDSystem::Init;
    ::FestivalValueStateData FestivalValueStateData;

    void Init(const ::FestivalValueStateData& record) { Set_FestivalValueStateData(record); }
    // Keeps the record and starts toward its end time.
    void Set_FestivalValueStateData(const ::FestivalValueStateData& record);
};
