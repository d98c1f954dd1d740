#pragma once

#include "data/save/model/SaveData.h"
#include "net/wire/SaveRecords.h"

// The two forms of one player's state: the server's (the stored ApiSaveData) and the device's
// (SaveData), so the development server can run the device's own rules on a user's state. ToLocal is
// what the device holds after a whole-save fetch; ToWire writes a device save back in the server's
// form, record by record (the server's request token is kept). ToWire(ToLocal(s), s) == s for every
// state the server writes.
class ServerStateForm {
public:
    ServerStateForm() = delete;

    static SaveData ToLocal(const wire::ApiSaveData& state);
    static wire::ApiSaveData ToWire(const SaveData& save, const wire::ApiSaveData& base);

    static wire::UtcTime Time(engine::DateTime time);
    static wire::CharacterValueStateData Character(const CharacterValueStateData& character);
    static wire::WorkValueStateData Work(const WorkValueStateData& work);
    static wire::MapValueStateData Map(const MapValueStateData& map);
    static wire::AreaValueStateData Area(const AreaValueStateData& area);
    static wire::BuildingValueStateData Building(const BuildingValueStateData& building);
    static wire::MissionValueStateData Mission(const MissionValueStateData& mission);
    static wire::EquipageValueStateData Equipage(const EquipageValueStateData& piece);
    static wire::PlayerInfoData Profile(const PlayerInfoData& profile);
};
