#pragma once

#include "widgets/services/IWidgetIcons.h"

// The icons of the item and character atlases (AtlasStation).
class AtlasIcons final : public IWidgetIcons {
public:
    engine::Task<SpritePtr> ItemIcon(int itemID) override;
    engine::Task<SpritePtr> ItemIcon(int itemID, int itemCount) override;
    engine::Task<SpritePtr> CharacterHead(int charID) override;
};
