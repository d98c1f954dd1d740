#pragma once

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/render/WorldText.h"

// The name label of a building: the "Building" text of its building-table row, written again when the
// player changes the language.
class GameElementBuildingName : public engine::Behaviour {
public:
    engine::ObjRef<engine::WorldText> TextBuildingName;
    int BuildingTableID = 0;

    void SetData(int buildingTableID);
    void OnLanguageChangeEvent();

protected:
    void Start() override;

private:
    engine::ScopedConnection languageChange_;
};
