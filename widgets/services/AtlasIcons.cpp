/*
 * Forwards each icon lookup unchanged to the static functions of AtlasStation and returns their
 * task as it is, keeping no state.
 */
#include "widgets/services/AtlasIcons.h"

engine::Task<SpritePtr> AtlasIcons::ItemIcon(int itemID) {
    return AtlasStation::GetItemAtlas(itemID);
}

engine::Task<SpritePtr> AtlasIcons::ItemIcon(int itemID, int itemCount) {
    return AtlasStation::GetItemAtlas(itemID, itemCount);
}

engine::Task<SpritePtr> AtlasIcons::CharacterHead(int charID) {
    return AtlasStation::GetCharacterHeadAtlas(charID);
}
