/*
 * Keeps an option index in step with a caption and builds the open list anew each time it is
 * shown. Show creates a blocker and a list under the root canvas and puts a DropdownItem on the
 * blocker and on each row; a click on one of these comes back as Hide or PickFromList. Whether the
 * dropdown is open is read from the reference to the list object, so Hide has to reset it.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Image.h"

namespace engine::ui {

namespace {

// The share of a row's height that the text of an option of a list of set height takes.
constexpr float RowTextShare = 0.75f;

}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshCaption();
}

// Puts the value back to 0 without raising onValueChanged, even if another option was picked.
void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshCaption();
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::Set(int value, bool notify) {
    // With no options the value is 0, which also keeps std::clamp from getting an upper bound of
    // -1. With 3 options, 7 becomes 2 and -4 becomes 0.
    int clamped = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    bool changed = clamped != value_;
    value_ = clamped;
    // The caption is updated before listeners run, so they find value and text already in step.
    RefreshCaption();
    if (changed && notify)
        onValueChanged_.Invoke(value_);
}

void Dropdown::SetCaptionText(Text* caption) {
    caption_ = caption;
    RefreshCaption();
}

void Dropdown::RefreshCaption() {
    Text* caption = caption_.Get();
    if (caption == nullptr)
        return;
    caption->SetText(options_.empty() ? std::string() : options_[static_cast<size_t>(value_)]);
}

void Dropdown::OnPointerClick(PointerEventData& event) {
    if (event.button != 0 || !IsInteractable())
        return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsExpanded() || options_.empty())
        return;
    Canvas* canvas = Canvas::RootCanvasOf(GetGameObject());
    RectTransform* own = GetGameObject().GetRectTransform();
    if (canvas == nullptr || own == nullptr)
        return;
    GameObject& root = canvas->GetGameObject();
    RectTransform& rootRect = *root.GetRectTransform();

    GameObject& blocker = GameObject::CreateUI("Blocker", &root);
    RectTransform& blockerRect = *blocker.GetRectTransform();
    blockerRect.SetAnchors({0, 0}, {1, 1});
    blockerRect.SetSizeDelta({});
    // The raycaster finds graphics, so the blocker needs one; at alpha 0 Image draws nothing, yet
    // the hit test ignores colour.
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    blocker.AddComponent<DropdownItem>(*this, -1);
    blocker_ = blocker;

    // The list hangs below the dropdown, as wide as it; where the root has no room for it below and
    // more above, it stands on the dropdown instead.
    Rect area = own->GetRect();
    auto screenFromOwn = Canvas::ScreenFromLocal(*own);
    // Goes from this object's space through the screen to the root's space; if either step gives
    // no result, the point is used unconverted.
    auto inRoot = [&](Vector2 point) {
        if (!screenFromOwn)
            return point;
        Vector3 at = screenFromOwn->MultiplyPoint({point.x, point.y, 0});
        return Canvas::ScreenToLocal(rootRect, {at.x, at.y}).value_or(point);
    };
    const Vector2 bottomLeft = inRoot({area.XMin(), area.YMin()});
    const Vector2 bottomRight = inRoot({area.XMax(), area.YMin()});
    const Vector2 topLeft = inRoot({area.XMin(), area.YMax()});
    GameObject& list = GameObject::CreateUI("Dropdown List", &root);
    RectTransform& listRect = *list.GetRectTransform();
    Rect rootArea = rootRect.GetRect();
    // Both anchors sit at the root's bottom-left corner, which is why rootArea.Min() is subtracted
    // from the position below.
    listRect.SetAnchors({0, 0}, {0, 0});
    const float count = static_cast<float>(options_.size());
    // A list height of 120 with 4 options gives rows of 30; with 0, each row takes itemHeight_.
    const float rowHeight = listHeight_ > 0.0f ? listHeight_ / count : itemHeight_;
    const float height = rowHeight * count;
    const float roomBelow = bottomLeft.y - rootArea.YMin();
    // A list 160 high with 100 below and 300 above goes above; with only 80 above it stays below
    // and overflows.
    const bool above = height > roomBelow && rootArea.YMax() - topLeft.y > roomBelow;
    // The pivot lies on the edge that touches the dropdown, so the list extends away from it.
    listRect.SetPivot({0, above ? 0.0f : 1.0f});
    listRect.SetSizeDelta({bottomRight.x - bottomLeft.x, height});
    listRect.SetAnchoredPosition((above ? topLeft : bottomLeft) - rootArea.Min());
    list.AddComponent<Image>();
    list_ = list;

    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject& item = GameObject::CreateUI("Item " + std::to_string(i), &list);
        RectTransform& itemRect = *item.GetRectTransform();
        itemRect.SetAnchors({0, 1}, {1, 1});
        itemRect.SetPivot({0.5f, 1});
        itemRect.SetSizeDelta({0, rowHeight});
        itemRect.SetAnchoredPosition({0, -rowHeight * static_cast<float>(i)});
        Image& background = item.AddComponent<Image>();
        background.SetColor(static_cast<int>(i) == value_ ? Color::Gray() : Color::White());
        item.AddComponent<DropdownItem>(*this, static_cast<int>(i));
        GameObject& label = GameObject::CreateUI("Item Label", &item);
        label.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
        label.GetRectTransform()->SetSizeDelta({-10, 0});
        Text& text = label.AddComponent<Text>();
        text.SetText(options_[i]);
        text.SetRaycastTarget(false);
        text.SetAlignment(TextAnchor::MiddleLeft);
        if (Text* caption = caption_.Get()) {
            text.SetFont(caption->GetFont());
            int size = caption->FontSize();
            // The cap only shrinks the caption's size: a row of 30 allows 22 (22.5 cut down).
            if (listHeight_ > 0.0f)
                size = std::min(size, static_cast<int>(rowHeight * RowTextShare));
            text.SetFontSize(size);
        }
    }
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get())
        Destroy(*list);
    if (GameObject* blocker = blocker_.Get())
        Destroy(*blocker);
    list_.Reset();
    blocker_.Reset();
}

void Dropdown::PickFromList(int index) {
    Hide();
    SetValue(index);
}

// The list and blocker hang under the root canvas, not under this object, so they must be removed
// explicitly.
void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine::ui
