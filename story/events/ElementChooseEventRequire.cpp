/*
 * Ties one option row to its button and to the strategies picked from its record. SetData stores
 * the record and builds the strategies, a click runs them, and SetNeed shows the required item,
 * whose icon arrives later.
 */
#include "story/events/ElementChooseEventRequire.h"

#include <utility>

#include "core/assets/AtlasStation.h"
#include "engine/core/GameObject.h"

void ElementChooseEventRequire::Start() {
    Wire();
}

// Start and SetData both call this, in whichever order they come; wired_ keeps it to one
// connection. While the button is missing the flag stays false, so a later call can still connect.
void ElementChooseEventRequire::Wire() {
    if (wired_ || !ButtonChooseRequire)
        return;
    wired_ = true;
    click_ = ButtonChooseRequire->OnClick().Connect([this] { ClickChooseRequire(); }, Lifetime());
}

void ElementChooseEventRequire::SetData(const ::ChooseEventRequireData& record, ChooseAction callback) {
    Wire();
    // Stored before the strategies are made, because both factories read their kind from the row's
    // record.
    ChooseEventRequireData = record;
    ChooseCallBack = std::move(callback);
    ChooseEventRequireStrategy = IChooseEventRequireStrategy::GetChooseEventRequireStrategy(*this);
    ChooseEventRequireStrategy->Setup(record.RequireDialogue);
    ChooseEventAwardStrategy = IChooseEventAwardStrategy::GetChooseEventAwardStrategy(*this);
}

void ElementChooseEventRequire::ClickChooseRequire() {
    if (ChooseEventRequireStrategy)
        ChooseEventRequireStrategy->Click();
    if (ChooseEventAwardStrategy)
        ChooseEventAwardStrategy->Award();
}

void ElementChooseEventRequire::SetNeed(int itemID, int count) {
    const bool shown = itemID >= 0;
    if (ImageNeedIcon)
        ImageNeedIcon->GetGameObject().SetActive(shown);
    if (TextNeedCount)
        TextNeedCount->GetGameObject().SetActive(shown);
    // Counted up before the early return, so hiding also cancels a pending icon. If call 1 asks
    // for an icon and call 2 comes before it arrives, the callback sees 1 against 2 and drops it.
    const int serial = ++needSerial_;
    if (!shown)
        return;
    engine::ObjRef<ElementChooseEventRequire> self = this;
    AtlasStation::GetItemAtlas(itemID, [self, serial, count](std::shared_ptr<const engine::Sprite> sprite) {
        ElementChooseEventRequire* row = self.Get();
        if (row == nullptr || row->needSerial_ != serial)
            return;
        if (row->ImageNeedIcon)
            row->ImageNeedIcon->SetSprite(std::move(sprite));
        if (row->TextNeedCount)
            row->TextNeedCount->SetText(std::to_string(count));
    }).Forget();
}
