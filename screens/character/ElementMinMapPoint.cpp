/*
 * Runs one marker of the mini-map through its life. Build makes it hidden; SetStartData or SetData
 * places it, shows it and sets Cleared, which governs the tag, the tap and the reward icons.
 * ShowClear later plays the outcome: it sets the tag, drops the rewards of a failure and starts
 * ClearAction, which ends in ShowItemClear. Icons and seals load in the background and are put in
 * place when they arrive.
 */
#include "screens/character/ElementMinMapPoint.h"

#include <utility>

#include "core/assets/AtlasStation.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/Text.h"
#include "widgets/screen/ScreenArt.h"
#include "widgets/screen/ScreenLayout.h"

void ElementMinMapPoint::Awake() {
    if (ButtonPoint)
        click_ = ButtonPoint->OnClick().Connect([this] { onButtonEvent(); }, Lifetime());
}

void ElementMinMapPoint::onButtonEvent() {
    // Both conditions must hold: the kind of point reacts to taps, and the point is the open one
    // (Cleared is 0). Passed points and points still ahead ignore the tap.
    const bool reacts =
        PointType == GameTaskPoint || PointType == SPEventPoint || PointType == SPChallengePoint;
    if (reacts && Cleared == 0 && onClickEvent)
        onClickEvent();
}

engine::Vector2 ElementMinMapPoint::Position() const {
    const engine::RectTransform* rect = GetGameObject().GetRectTransform();
    return rect != nullptr ? rect->AnchoredPosition() : engine::Vector2{};
}

void ElementMinMapPoint::SetStartData(engine::Vector2 pos) {
    GetGameObject().SetActive(true);
    if (engine::RectTransform* rect = GetGameObject().GetRectTransform())
        rect->SetAnchoredPosition(pos);
    // The work sets out from the camp.
    if (ImageMapPoint)
        ScreenLayout::AtlasSprite(*ImageMapPoint, ScreenArt::Atlas, ScreenArt::IconHome);
    if (ClearTag)
        ClearTag->GetGameObject().SetActive(false);
    if (EventTag)
        EventTag->SetActive(false);
    if (ItemObj)
        ItemObj->SetActive(false);
    // Must be set before ReloadItem, which reads it to decide whether the reward icons are shown;
    // -1 also keeps the start from reacting to taps.
    Cleared = -1;
    ReloadItem();
}

void ElementMinMapPoint::SetData(SpritePtr picture, engine::Vector2 pos, const SearchPointWorkingData* point,
                                 int isCleared, const MissionProgressLocalData& data) {
    GetGameObject().SetActive(true);
    PointType = data.MissionMode == 1 ? GameTaskPoint : TimePushPoint;
    // The tip marks only the next point of a work in mission mode 1; in other modes no path marker
    // gets it.
    if (EventTag)
        EventTag->SetActive(data.MissionMode == 1 && isCleared == 0);
    // The marker keeps its own copy, so the caller's point need not outlive this call.
    pointData = point != nullptr ? std::optional<SearchPointWorkingData>(*point) : std::nullopt;
    if (picture && ImageMapPoint)
        ImageMapPoint->SetSprite(std::move(picture));
    if (engine::RectTransform* rect = GetGameObject().GetRectTransform())
        rect->SetAnchoredPosition(pos);
    Cleared = isCleared;
    if (ClearTag) {
        // Only a passed point carries a tag at this stage, always the cleared one. The failed seal
        // comes in through ShowClear.
        ClearTag->GetGameObject().SetActive(isCleared == 1);
        if (isCleared == 1)
            SetTag(true);
    }
    // Emptied even when there is no point, so a reused marker doesn't show the rewards of the one
    // before.
    RewardItems.clear();
    if (point != nullptr)
        RewardItems = point->RewardItems;
    if (ItemObj)
        ItemObj->SetActive(false);
    ReloadItem();
}

void ElementMinMapPoint::SetSprite(SpritePtr picture) {
    if (ImageMapPoint)
        ImageMapPoint->SetSprite(std::move(picture));
}

void ElementMinMapPoint::SetTag(bool cleared) {
    // Stored before the test for the image, because the seal loader reads it to draw the tag again
    // once the picture is there.
    tagCleared_ = cleared;
    if (!ClearTag)
        return;
    const SpritePtr& seal = SpriteClearTag[cleared ? 1 : 0];
    ClearTag->SetSprite(seal);
    // Until its seal has loaded the tag is a plain mark in the seal's colour.
    ClearTag->SetColor(
        seal ? engine::Color::White()
             : (cleared ? engine::Color{0.35f, 0.85f, 0.45f, 1.0f} : engine::Color{0.9f, 0.3f, 0.3f, 1.0f}));
}

bool ElementMinMapPoint::TagShows(bool cleared) const {
    // Both parts are needed: tagCleared_ is false from the start, so a hidden tag would otherwise
    // pass for a failed one.
    return ClearTag && ClearTag->GetGameObject().ActiveSelf() && tagCleared_ == cleared;
}

void ElementMinMapPoint::SlotShown(size_t slot, bool shown) {
    // Switches the icon's parent, the slot node, so that the dark back and the icon appear and
    // vanish together.
    if (slot < ImageItem.size() && ImageItem[slot])
        if (engine::Transform* parent = ImageItem[slot]->GetGameObject().GetTransform().Parent())
            parent->GetGameObject().SetActive(shown);
}

bool ElementMinMapPoint::SlotActive(size_t slot) const {
    if (slot >= ImageItem.size() || !ImageItem[slot])
        return false;
    const engine::Transform* parent = ImageItem[slot]->GetGameObject().GetTransform().Parent();
    return parent != nullptr && parent->GetGameObject().ActiveSelf();
}

void ElementMinMapPoint::LoadIcon(size_t slot, int itemID) {
    if (slot >= ImageItem.size() || !ImageItem[slot])
        return;
    engine::ObjRef<engine::ui::Image> image = ImageItem[slot];
    engine::ObjRef<ElementMinMapPoint> self = this;
    // Counted before the task starts, so a load that ends at once can't take the counter below
    // zero.
    ++iconLoads_;
    engine::RunOwned(Lifetime(), [image, self, itemID]() -> engine::Task<void> {
        auto sprite = co_await AtlasStation::GetItemAtlas(itemID);
        // Image and marker are tested separately after the wait, since either may be gone by then.
        if (image)
            image->SetSprite(std::move(sprite));
        if (self)
            --self->iconLoads_;
    }).Forget();
}

// Icons are loaded even for a point not yet passed, so that ShowItemClear only has to reveal them.
// With three slots, one reward uses slot 0 and hides slots 1 and 2, while five rewards fill all
// three and the last two get no icon.
void ElementMinMapPoint::ReloadItem() {
    const size_t slots = ImageItem.size();
    size_t i = 0;
    for (; i < RewardItems.size() && i < slots; ++i) {
        SlotShown(i, Cleared > 0);
        LoadIcon(i, RewardItems[i].ID);
    }
    for (; i < slots; ++i)
        SlotShown(i, false);
    if (ItemObj)
        ItemObj->SetActive(Cleared > 0);
}

void ElementMinMapPoint::ReloadItem(bool isTaskClear) {
    if (!isTaskClear)
        RewardItems.clear();
}

// The rewards are settled before ClearAction, whose delayed step reads RewardItems: after a
// failure the list is empty and no icon grows in.
void ElementMinMapPoint::ShowClear(bool isTaskClear) {
    SetTag(isTaskClear);
    ReloadItem(isTaskClear);
    ClearAction();
}

void ElementMinMapPoint::ClearAction() {
    if (ClearTag) {
        engine::GameObject& tag = ClearTag->GetGameObject();
        tag.SetActive(true);
        // Starts from nothing so that the tween to full size is seen as a pop; OutBack overshoots
        // a little before it settles.
        tag.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
        engine::TransformTween::Scale(tag, engine::Vector3{1.0f, 1.0f, 1.0f}, 0.2f)
            .SetEase(engine::Ease::OutBack);
    }
    if (EventTag)
        EventTag->SetActive(false);
    // The delayed step goes through a checked reference, as the marker may be destroyed within the
    // 200 ms.
    engine::ObjRef<ElementMinMapPoint> self = this;
    engine::RunOwned(Lifetime(), [self]() -> engine::Task<void> {
        co_await engine::Delay(200);
        if (self)
            self->ShowItemClear(true);
    }).Forget();
}

void ElementMinMapPoint::ShowItemClear(bool isAction) {
    if (ItemObj)
        ItemObj->SetActive(true);
    for (size_t i = 0; i < RewardItems.size() && i < ImageItem.size(); ++i) {
        // Slots already on view are left alone, so their animation doesn't play a second time.
        if (SlotActive(i) || !ImageItem[i])
            continue;
        SlotShown(i, true);
        engine::Transform* parent = ImageItem[i]->GetGameObject().GetTransform().Parent();
        if (parent == nullptr)
            continue;
        if (isAction) {
            // Only the width starts at zero: the slot opens sideways at its full height.
            parent->SetLocalScale({0.0f, 1.0f, 1.0f});
            engine::TransformTween::Scale(parent->GetGameObject(), engine::Vector3{1.0f, 1.0f, 1.0f}, 0.3f)
                .SetEase(engine::Ease::OutBack);
        } else {
            parent->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
}

void ElementMinMapPoint::ShowEventTip(bool isShow) {
    if (EventTag)
        EventTag->SetActive(isShow);
}

void ElementMinMapPoint::SetEditEvent(std::function<void(ElementMinMapPoint&)> editEvent) {
    // Held in edit_, apart from click_, so the normal tap handler stays connected. This listener
    // runs on every tap, whatever the point's kind or state; an empty callback connects nothing.
    if (ButtonPoint && editEvent)
        edit_ = ButtonPoint->OnClick().Connect([this, editEvent] { editEvent(*this); }, Lifetime());
}

void ElementMinMapPoint::BuildLook(engine::GameObject& node, ElementMinMapPoint& marker) {
    using L = ScreenLayout;
    // Fully transparent and a little larger than the ring of 78 units, so it only widens the area
    // that takes the tap.
    marker.ButtonPoint =
        &L::Button(node, "ButtonPoint", {0.0f, 0.0f}, {84.0f, 84.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, "", "");
    L::Box(node, "ImageRing", {0.0f, 0.0f}, {78.0f, 78.0f}, {0.96f, 0.90f, 0.72f, 1.0f});
    marker.ImageMapPoint =
        &L::Box(node, "ImageMapPoint", {0.0f, 0.0f}, {70.0f, 70.0f}, engine::Color::White());
    engine::ui::Image& tip =
        L::Box(node, "EventTag", {0.0f, 58.0f}, {34.0f, 34.0f}, {1.0f, 0.78f, 0.2f, 1.0f});
    L::Label(tip.GetGameObject(), "TextTip", {0.0f, 0.0f}, {34.0f, 34.0f}, 26, L::Ink).SetText("!");
    marker.EventTag = &tip.GetGameObject();
    marker.EventTag->SetActive(false);
    marker.ClearTag = &L::Box(node, "ClearTag", {24.0f, -24.0f}, {36.0f, 36.0f}, {0.35f, 0.85f, 0.45f, 1.0f});
    marker.ClearTag->GetGameObject().SetActive(false);
    for (size_t seal = 0; seal < marker.SpriteClearTag.size(); ++seal)
        ScreenArt::Load(marker.Lifetime(), seal == 1 ? ScreenArt::TagCleared : ScreenArt::TagFailed,
                        [point = &marker, seal](SpritePtr sprite) {
                            point->SpriteClearTag[seal] = std::move(sprite);
                            // A tag already on view is drawn again with its stored outcome, which
                            // swaps the plain coloured mark for the seal. A hidden tag gets it at
                            // the next SetTag.
                            if (point->ClearTag && point->ClearTag->GetGameObject().ActiveSelf())
                                point->SetTag(point->tagCleared_);
                        });
    engine::GameObject& items = L::Node(node, "ItemObj", {0.0f, -62.0f}, {120.0f, 40.0f});
    marker.ItemObj = &items;
    for (int i = 0; i < RewardSlots; ++i) {
        // Three slots stand at -40, 0 and 40, centred under the marker.
        engine::GameObject& slot = L::Node(items, "ItemSlot" + std::to_string(i),
                                           {-40.0f + 40.0f * static_cast<float>(i), 0.0f}, {38.0f, 38.0f});
        L::Box(slot, "ImageBack", {0.0f, 0.0f}, {38.0f, 38.0f}, {0.05f, 0.07f, 0.11f, 0.85f});
        marker.ImageItem.emplace_back(
            &L::Box(slot, "ImageItem", {0.0f, 0.0f}, {32.0f, 32.0f}, engine::Color::White()));
        slot.SetActive(false);
    }
    items.SetActive(false);
}

ElementMinMapPoint& ElementMinMapPoint::Build(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& node = ScreenLayout::Node(parent, name, {0.0f, 0.0f}, {84.0f, 84.0f});
    auto& marker = node.AddComponent<ElementMinMapPoint>();
    BuildLook(node, marker);
    // Stays hidden until SetStartData or SetData switches it on.
    node.SetActive(false);
    return marker;
}
