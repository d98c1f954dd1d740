#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/frames/ElementItemFrame1.h"

// One entry of the equipment and prop pickers. A tap asks the host, through the fill's callback,
// to select the entry (or to clear the selection when it is the selected one); the host answers by
// telling every entry the new selection.
class ElementSelectItemNew : public engine::Behaviour {
public:
    using EquipageCallBack = std::function<void(const std::string&)>;
    using PropsCallBack = std::function<void(int32_t)>;

    // Preference key of an island's default prop, followed by the island id.
    static constexpr const char* DefPropsKey = "DefPropsID";

    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<::ElementItemFrame1> ElementItemFrame1;
    engine::ObjRef<engine::ui::Text> TextLevel;
    engine::ObjRef<engine::ui::Text> TextItemCount;
    engine::ObjRef<engine::GameObject> ObjSelect;
    engine::ObjRef<engine::GameObject> ObjDefProps;
    engine::ObjRef<engine::GameObject> ObjCharacter;
    engine::ObjRef<engine::ui::Image> ImageCharacter;

    const std::string& EquipageID() const { return equipageID_; }
    int32_t ItemID() const { return itemID_; }
    bool IsSelectThis = false;
    bool IsSelectEquipage = false;
    EquipageCallBack SelectEquipageCallBack;
    PropsCallBack SelectPropsCallBack;

    void ClickThis();
    void SetEquipage(const std::string& equipageID, EquipageCallBack selectEquipageCallBack);
    void SetItem(int itemID, PropsCallBack selectPropsCallBack);
    void ShowSelectEquipage(const std::string& equipageID);
    void ShowSelectItem(int itemID);
    void UpdateDefProps();
    void RefreshData();

protected:
    void Awake() override;

private:
    static void Show(const engine::ObjRef<engine::GameObject>& object, bool shown);

    std::string equipageID_;
    int32_t itemID_ = 0;
    uint64_t headRequest_ = 0;
    engine::ScopedConnection click_;
};
