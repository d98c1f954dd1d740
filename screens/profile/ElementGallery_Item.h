#pragma once

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A gallery cell of one item: its icon and name once the player has received it, a silhouette mark
// and "? ? ?" before; a discovered cell opens the item's information.
class ElementGallery_Item : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ElementGallery_Item";
    static constexpr const char* UnknownName = "? ? ?";

    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<engine::ui::Image> ImageItem;
    engine::ObjRef<engine::GameObject> ObjectUnknown;
    engine::ObjRef<engine::GameObject> ObjectUnknowBlock;
    engine::ObjRef<engine::ui::Text> TextName;
    int ItemID = 0;

    // The icon requested; a hidden item's cell is switched off for good once it has come.
    void SetData(int itemID);
    void ShowHave();
    // Received at least once (the profile's record of received items holds it).
    bool IsDiscovered() const;
    void OnClickThis();

protected:
    void Awake() override;

private:
    engine::ScopedConnection click_;
};
