/*
 * Fills pooled popup rows with an item icon and a label. A row is taken from the pool, filled by
 * one of the Set methods, optionally faded in, and given back. The label is set at once while the
 * icon arrives later, so a fill counter keeps a late icon from landing on a row that has since
 * been filled again.
 */
#include "widgets/popups/PopupCell.h"

#include "core/assets/AtlasStation.h"
#include "core/assets/eBundle.h"
#include "core/localization/LocalizationGameManager.h"
#include "core/pool/PoolSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/UiTweens.h"
#include "ui/popups/PopupLayout.h"

engine::Task<PopupCell*> PopupCell::Take(const std::string& templateName, engine::RectTransform* parent) {
    TemplateCloneOption option;
    // Without a parent the option keeps its default, and the pool decides where the row goes.
    if (parent != nullptr)
        option.Parent = &parent->GetGameObject().GetTransform();
    PopupCell* cell = co_await PoolSystem::Get<PopupCell>(eBundle::ElementUI, templateName, option);
    co_return cell;
}

// Accepts null, so a caller can give back a row it never received. After this the row belongs to
// the pool and may be handed out again.
void PopupCell::Give(PopupCell* cell) {
    if (cell != nullptr)
        PoolSystem::Recover(eBundle::ElementUI, cell);
}

void PopupCell::SetReward(int itemID, int itemCount, bool crossed) {
    ItemID = itemID;
    ItemCount = itemCount;
    LoadIcon(itemID, itemCount);
    // The icon is already requested at this point, so id 10 still gets its picture; only the label
    // is left alone.
    if (itemID == 10 || !TextCount)
        return;
    if (itemID >= 3 && itemID <= 9) {
        TextCount->SetText(LocalizationGameManager::GetItemName(itemID));
        TextCount->SetAlignment(engine::TextAnchor::MiddleCenter);
        return;
    }
    // A count of 5 reads "X5" when crossed and "5", aligned right, when not.
    TextCount->SetText((crossed ? "X" : "") + std::to_string(itemCount));
    if (!crossed)
        TextCount->SetAlignment(engine::TextAnchor::MiddleRight);
}

void PopupCell::SetData(int itemID, int itemCount) {
    SetReward(itemID, itemCount, false);
    // The row is laid out but invisible until Show fades it to full alpha.
    if (CanvasGroupThis)
        CanvasGroupThis->SetAlpha(0.0f);
}

void PopupCell::SetData_Item(const ItemValueStateData& item) {
    SetReward(item.ID, item.Cnt, true);
}

// Does not go through SetReward, so ids 3 to 10 also get a count here and not a name or an
// untouched label. The icon is requested with count 0, whatever the shortage.
void PopupCell::SetNotEnough(const ItemValueStateData& needItem) {
    ItemID = needItem.ID;
    ItemCount = needItem.Cnt;
    LoadIcon(needItem.ID, 0);
    if (TextCount)
        TextCount->SetText("X" + std::to_string(needItem.Cnt));
}

void PopupCell::Show() {
    if (CanvasGroupThis)
        engine::ui::UiTweens::FadeTo(*CanvasGroupThis, 1.0f, ShowSeconds);
}

// A row without a canvas group cannot be faded and counts as fully visible.
float PopupCell::Alpha() const {
    return CanvasGroupThis ? CanvasGroupThis->Alpha() : 1.0f;
}

void PopupCell::LoadIcon(int itemID, int itemCount) {
    // Each request remembers its own number. If fill 1 is still loading when fill 2 starts, fill_
    // is 2, and the answer to fill 1 is dropped even if it comes last.
    const int fill = ++fill_;
    engine::ObjRef<engine::ui::Image> image = ImageIcon;
    // The task uses this after a suspension, so it runs under the cell's Lifetime and not as a
    // free task.
    engine::RunOwned(Lifetime(), [this, fill, image, itemID, itemCount]() -> engine::Task<void> {
        SpritePtr sprite = co_await AtlasStation::GetItemAtlas(itemID, itemCount);
        // A later fill has asked for its own icon.
        if (fill != fill_ || !image)
            co_return;
        image->SetSprite(sprite);
        // The template's icon is fully transparent, so no blank square shows while loading; this
        // makes it visible.
        image->SetColor(engine::Color::White());
    }).Forget();
}

void PopupCell::RegisterTemplates() {
    const std::string group(BundleName(eBundle::ElementUI));
    for (const char* name : {Award2, Award3, NotEnough}) {
        // A template already registered under the name is kept, which also makes repeated calls
        // harmless.
        if (engine::Templates::Has(group, name))
            continue;
        engine::Templates::RegisterUI(group, name, [](engine::GameObject& root) {
            root.GetRectTransform()->SetSizeDelta({150.0f, 190.0f});
            auto& cell = root.AddComponent<PopupCell>();
            // The references set here are what the fill methods work through; each of them
            // tolerates a missing label or canvas group.
            cell.CanvasGroupThis = &root.AddComponent<engine::ui::CanvasGroup>();
            PopupLayout::Box(root, "ImageFrame", {0.0f, 20.0f}, {140.0f, 140.0f}, PopupLayout::PanelEdge);
            PopupLayout::Box(root, "ImageBg", {0.0f, 20.0f}, {130.0f, 130.0f}, {0.2f, 0.25f, 0.36f, 1.0f});
            cell.ImageIcon = &PopupLayout::Box(root, "ImageIcon", {0.0f, 20.0f}, {112.0f, 112.0f},
                                               {1.0f, 1.0f, 1.0f, 0.0f});
            cell.ImageIcon->SetPreserveAspect(true);
            cell.TextCount = &PopupLayout::Label(root, "TextCount", {0.0f, -72.0f}, {150.0f, 44.0f}, 30);
        });
    }
}
