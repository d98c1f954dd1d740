#pragma once

#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/events/ChooseEventRequireData.h"
#include "story/events/IChooseEventAwardStrategy.h"
#include "story/events/IChooseEventRequireStrategy.h"

// One option row of an option-event popup: the option's text and its requirement (nothing, the
// character's stamina or an item with its icon and count). A click passes the option on only when the
// requirement is held; otherwise the error sound and the stamina message or the item-shortage popup,
// and the row may be clicked again. Takes nothing and gives nothing.
class ElementChooseEventRequire : public engine::Behaviour {
public:
    using ChooseAction = std::function<void(const ::ChooseEventRequireData&)>;

    engine::ObjRef<engine::ui::Image> ImageNeedIcon;
    engine::ObjRef<engine::ui::Text> TextNeedCount;
    engine::ObjRef<engine::ui::Text> TextRequire;
    engine::ObjRef<engine::ui::Button> ButtonChooseRequire;
    engine::ObjRef<engine::ui::Text> TextRequireDialogue;
    ChooseAction ChooseCallBack;
    ::ChooseEventRequireData ChooseEventRequireData;
    std::unique_ptr<IChooseEventRequireStrategy> ChooseEventRequireStrategy;
    std::unique_ptr<IChooseEventAwardStrategy> ChooseEventAwardStrategy;

    void SetData(const ::ChooseEventRequireData& record, ChooseAction callback);
    void ClickChooseRequire();
    // A negative id hides the icon and the count; otherwise both show, the icon once it arrives.
    void SetNeed(int itemID, int count);

protected:
    void Start() override;

private:
    void Wire();
    bool wired_ = false;
    engine::ScopedConnection click_;
    int needSerial_ = 0;
};
