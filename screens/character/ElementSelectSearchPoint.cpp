/*
 * Shows one search point as a tappable card with its translated name and the atlas picture of its
 * Item_Id1. Build makes the node and its parts, Start connects the button, and SetData supplies
 * the id and the callback that a tap uses. The name is set immediately, the picture by a task.
 */
#include "screens/character/ElementSelectSearchPoint.h"

#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/RunOwned.h"
#include "widgets/screen/ScreenLayout.h"

void ElementSelectSearchPoint::Start() {
    // The handler reads the id and the callback at the moment of the tap, so SetData may be called
    // again without connecting anew.
    if (ButtonThis)
        click_ = ButtonThis->OnClick().Connect([this] { ClickThis(); }, Lifetime());
}

void ElementSelectSearchPoint::ClickThis() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // The callback is optional; the click sounds with or without one.
    if (SelectSearchPointCallBack)
        SelectSearchPointCallBack(searchPointID_);
}

void ElementSelectSearchPoint::SetData(int searchPointID, std::function<void(int)> callback) {
    searchPointID_ = searchPointID;
    SelectSearchPointCallBack = std::move(callback);
    const SearchPointData* row = TableManager::SearchPointTable.GetData(searchPointID);
    if (TextName)
        TextName->SetText(row != nullptr ? LocalizationManager::GetTranslation("SearchPoint", row->Localname)
                                         : "");
    if (row == nullptr || !ImageIcon)
        return;
    engine::ObjRef<engine::ui::Image> icon = ImageIcon;
    // The item id is copied out so that the task does not hold the table pointer across its await.
    const int itemID = row->Item_Id1;
    engine::RunOwned(Lifetime(), [icon, itemID]() -> engine::Task<void> {
        auto sprite = co_await AtlasStation::GetItemAtlas(itemID);
        if (icon)
            icon->SetSprite(std::move(sprite));
    }).Forget();
}

ElementSelectSearchPoint& ElementSelectSearchPoint::Build(engine::GameObject& parent, const char* name,
                                                          engine::Vector2 position) {
    using L = ScreenLayout;
    engine::GameObject& node = L::Node(parent, name, position, {220.0f, 240.0f});
    auto& card = node.AddComponent<ElementSelectSearchPoint>();
    card.ButtonThis = &L::Button(node, "ButtonThis", {0.0f, 0.0f}, {216.0f, 236.0f}, L::PanelLight, "", "");
    card.ImageIcon = &L::Box(node, "ImageIcon", {0.0f, 30.0f}, {130.0f, 130.0f}, engine::Color::White());
    card.TextName = &L::Label(node, "TextName", {0.0f, -80.0f}, {210.0f, 50.0f}, 26, L::Body);
    return card;
}
