#pragma once

#include <string>

#include "data/save/model/EquipageValueStateData.h"

// The equipment rules the frames and cells read. Implemented by the player rules (EquipageManager)
// and registered in WidgetServices.
class IWidgetEquipment {
public:
    virtual ~IWidgetEquipment() = default;

    // The island's record of the piece (a missing record is created).
    virtual EquipageValueStateData GetEquipageValueStateData(int mapID, const std::string& equipageID) = 0;
    // The item's name; for level 1 or more with "+level" in yellow.
    virtual std::string GetEquipageLocalName(int mapID, const std::string& equipageID, int level) = 0;
    // The piece's effect text at that quality and level.
    virtual std::string GetAttributeEffectLocalString(int itemID, int quality, int level) = 0;
    // Whether a character other than charID (-1: any) holds the piece.
    virtual bool CheckHasCharacterEquipage(const std::string& equipageID, int charID) = 0;
    // The first character, in save order, that holds the piece; -1 when none does.
    virtual int CharacterOnEquip(const std::string& equipageID) = 0;
};
