#pragma once

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

// The name label of a building: the "Building" text of its building-table row, written again when the
// player changes the language, on a plate that grows to hold it.
class GameElementBuildingName : public engine::Behaviour {
public:
    engine::ObjRef<engine::WorldText> TextBuildingName;
    engine::ObjRef<engine::SpriteRenderer> SpriteRendererPlate;
    static constexpr engine::Vector2 PlateSize{1.4f, 0.36f};
    // Plate beyond the text on each side.
    static constexpr float PlateMargin = 0.15f;
    int BuildingTableID = 0;

    void SetData(int buildingTableID);
    void OnLanguageChangeEvent();

protected:
    void Start() override;

private:
    engine::ScopedConnection languageChange_;
};
