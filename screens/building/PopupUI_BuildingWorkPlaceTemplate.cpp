/*
 * Builds in code the object tree shared by the three crafting popups and stores the created parts
 * in the references that the popup and its pages work with. Each RegisterTemplate registers a
 * builder under the popup's own name; the builder adds the concrete popup component to the root
 * and passes it to BuildWorkPlaceTemplate. The popup's kind, set by its constructor, decides
 * whether the page buttons and the reinforcement page are created. Parts whose references must be
 * complete first are switched off while they are assembled.
 */
#include <string>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "screens/building/PopupUI_BuildingWorkPlaceBase.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/templates/CellLayout.h"
#include "widgets/templates/CellTemplates.h"

namespace {

// Creates a UI child with the given position and size and returns it, so that callers can attach
// components or hang further nodes below it. The parent is passed at creation, which makes
// positions relative to it.
engine::GameObject& Node(engine::GameObject& parent, const char* name, engine::Vector2 position,
                         engine::Vector2 size) {
    engine::GameObject& node = engine::GameObject::CreateUI(name, &parent);
    node.GetRectTransform()->SetAnchoredPosition(position);
    node.GetRectTransform()->SetSizeDelta(size);
    return node;
}

}  // namespace

// The popup component must already be on the root, because its kind is read here and its
// references are filled here. The names given to the nodes are separate from those references: the
// popup's code uses the references.
void PopupUI_BuildingWorkPlaceBase::BuildWorkPlaceTemplate(engine::GameObject& root,
                                                           PopupUI_BuildingWorkPlaceBase& popup) {
    const engine::Vector2 size{1640.0f, 940.0f};
    engine::GameObject& group = BuildFrame(root, popup, size);
    // The kitchen leaves TogglePageMake, TogglePageReinforce and PageReinforce unset. Popup code
    // that uses them has to allow for that, as Awake and the page handlers do.
    const bool reinforce = popup.GetKind() != Kind::KitchenPlus;
    if (reinforce) {
        // The starting colours match the state Show sets: make page lit, reinforcement page idle.
        // The buttons are 260 wide with centres 270 apart, which leaves a gap of 10.
        popup.TogglePageMake = PopupLayout::CaptionButton(group, "TogglePageMake", {-640.0f, 330.0f},
                                                          {260.0f, 70.0f}, PageSelected, "UI", "PageMake");
        popup.TogglePageReinforce =
            PopupLayout::CaptionButton(group, "TogglePageReinforce", {-370.0f, 330.0f}, {260.0f, 70.0f},
                                       PageIdle, "UI", "PageReinforce");
    }
    // The make page and the selected product.
    engine::GameObject& makePage = Node(group, "ObjectPageMake", {0.0f, -40.0f}, {1600.0f, 760.0f});
    // Holds the list, the page component and the detail panel, so the popup shows or hides the
    // whole make page by switching this one object.
    popup.ObjectPageMake = &makePage;
    engine::GameObject& list = Node(makePage, "ScrollMake", {-280.0f, -20.0f}, {1000.0f, 640.0f});
    auto& grid = list.AddComponent<engine::ui::GridLayoutGroup>();
    // One column of rows, each 112 high with 12 between them. Five rows take 5 * 112 + 4 * 12 =
    // 608 of the list's 640; a sixth would need 732.
    grid.SetCellSize({980.0f, 112.0f});
    grid.SetSpacing({0.0f, 12.0f});
    grid.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(1);
    grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The page component sits on a small node of its own beside the list and reaches the list
    // through ScrollMake, so the list node holds just the grid and its rows.
    engine::GameObject& page = Node(makePage, "PageWorkPlaceMake", {0.0f, 0.0f}, {10.0f, 10.0f});
    auto& makes = page.AddComponent<::PageWorkPlaceMake>();
    makes.ScrollMake = list.GetRectTransform();
    popup.PageWorkPlaceMake = &makes;
    PopupLayout::Box(makePage, "DetailBack", {540.0f, -20.0f}, {480.0f, 640.0f},
                     {0.07f, 0.09f, 0.15f, 0.92f});
    engine::GameObject& detail = Node(makePage, "ElementWorkPlaceMaking", {540.0f, -20.0f}, {460.0f, 620.0f});
    // Off until the frame, texts, countdown group and skip button are assigned, so the component
    // is not active with empty references. Anything added to it belongs before SetActive(true).
    detail.SetActive(false);
    auto& making = detail.AddComponent<::ElementWorkPlaceMaking>();
    making.ElementItemFrame3 =
        &CellTemplates::ItemFrame3(detail, "ElementItemFrame3", {0.0f, 190.0f}, 150.0f);
    making.TextName =
        PopupLayout::Label(detail, "TextName", {0.0f, 80.0f}, {440.0f, 50.0f}, 36, PopupLayout::TitleColor);
    making.TextEffect = PopupLayout::Label(detail, "TextEffect", {0.0f, -20.0f}, {440.0f, 140.0f}, 28);
    // The time, its background and the skip button share this parent, so switching ObjectCDGroup
    // affects all three together.
    engine::GameObject& cd = Node(detail, "ObjectCDGroup", {0.0f, -200.0f}, {440.0f, 160.0f});
    PopupLayout::Box(cd, "ImageCDBack", {0.0f, 30.0f}, {300.0f, 56.0f}, {0.0f, 0.0f, 0.0f, 0.6f});
    engine::GameObject& time = Node(cd, "ElementTimeCD", {0.0f, 30.0f}, {300.0f, 56.0f});
    auto& timeCell = time.AddComponent<::ElementTime>();
    timeCell.TextTime = PopupLayout::Label(time, "TextTime", {0.0f, 0.0f}, {300.0f, 56.0f}, 36);
    making.ElementTimeCD = &timeCell;
    making.ButtonSkip = PopupLayout::CaptionButton(cd, "ButtonSkip", {0.0f, -45.0f}, {220.0f, 70.0f},
                                                   {0.62f, 0.30f, 0.78f, 1.0f}, "UI", "Skip");
    making.ObjectCDGroup = &cd;
    detail.SetActive(true);
    popup.ElementWorkPlaceMaking = &making;
    // A kitchen popup is complete at this point. Parts that all three kinds need must be built
    // above this return.
    if (!reinforce)
        return;
    // The reinforcement page.
    engine::GameObject& reinforcePage = Node(group, "PageReinforce", {0.0f, -40.0f}, {1600.0f, 760.0f});
    // Starts hidden, as the make page is the first one open, and stays off while it is assembled;
    // OnTogglePageReinforceValueChange switches it on later.
    reinforcePage.SetActive(false);
    auto& pageReinforce = reinforcePage.AddComponent<::PageReinforce>();
    PopupLayout::Box(reinforcePage, "ListBack", {-520.0f, -20.0f}, {520.0f, 640.0f},
                     {0.07f, 0.09f, 0.15f, 0.92f});
    engine::GameObject& pieces = Node(reinforcePage, "ScrollContent", {-520.0f, -20.0f}, {500.0f, 620.0f});
    auto& piecesGrid = pieces.AddComponent<engine::ui::GridLayoutGroup>();
    // Three columns take 3 * 150 + 2 * 10 = 470 of the 500 available. Larger cells or a fourth
    // column would also need a wider node.
    piecesGrid.SetCellSize({150.0f, 150.0f});
    piecesGrid.SetSpacing({10.0f, 10.0f});
    piecesGrid.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    piecesGrid.SetConstraintCount(3);
    piecesGrid.SetChildAlignment(engine::TextAnchor::UpperCenter);
    pageReinforce.ScrollContent = pieces.GetRectTransform();
    engine::GameObject& empty = Node(reinforcePage, "ObjectEmptyList", {-520.0f, 180.0f}, {460.0f, 200.0f});
    LocalizedText::Attach(PopupLayout::Label(empty, "TextEmptyList", {0.0f, 0.0f}, {460.0f, 200.0f}, 30),
                          "UI", "ReinforceEmpty");
    // The note for an empty list begins hidden and lies in the same area as the grid, so it is
    // meant to be visible only when there are no pieces there.
    empty.SetActive(false);
    pageReinforce.ObjectEmptyList = &empty;
    pageReinforce.TextOld =
        PopupLayout::Label(reinforcePage, "TextOld", {-20.0f, 160.0f}, {380.0f, 200.0f}, 30);
    engine::GameObject& arrow = Node(reinforcePage, "ObjectArrow", {200.0f, 160.0f}, {80.0f, 80.0f});
    PopupLayout::Label(arrow, "TextArrow", {0.0f, 0.0f}, {80.0f, 80.0f}, 60, PopupLayout::TitleColor)
        .SetText("→");
    pageReinforce.ObjectArrow = &arrow;
    pageReinforce.TextNew = PopupLayout::Label(reinforcePage, "TextNew", {450.0f, 160.0f}, {400.0f, 200.0f},
                                               30, {0.55f, 1.0f, 0.55f, 1.0f});
    // This cover and ObjectHint below have the same position and size and also lie across the old
    // and new values. Both are left on here, so which one is seen depends on the page switching
    // them through its references.
    engine::GameObject& top = Node(reinforcePage, "ObjectMaxLevel", {250.0f, 160.0f}, {700.0f, 200.0f});
    PopupLayout::Box(top, "ImageCover", {0.0f, 0.0f}, {700.0f, 200.0f}, {0.0f, 0.0f, 0.0f, 0.5f});
    LocalizedText::Attach(
        PopupLayout::Label(top, "TextMaxLevel", {0.0f, 0.0f}, {700.0f, 80.0f}, 40, PopupLayout::TitleColor),
        "UI", "ReinforceMaxLevel");
    pageReinforce.ObjectMaxLevel = &top;
    engine::GameObject& hint = Node(reinforcePage, "ObjectHint", {250.0f, 160.0f}, {700.0f, 200.0f});
    LocalizedText::Attach(PopupLayout::Label(hint, "TextHint", {0.0f, 0.0f}, {700.0f, 80.0f}, 34), "UI",
                          "ReinforceHint");
    pageReinforce.ObjectHint = &hint;
    engine::GameObject& needTitle = Node(reinforcePage, "ObjectNeedTitle", {250.0f, 10.0f}, {700.0f, 50.0f});
    LocalizedText::Attach(PopupLayout::Label(needTitle, "TextNeedTitle", {0.0f, 0.0f}, {700.0f, 50.0f}, 30,
                                             PopupLayout::TitleColor),
                          "UI", "ReinforceNeed");
    // The heading starts hidden, and the page gets a reference to it to switch it on.
    needTitle.SetActive(false);
    pageReinforce.ObjectNeedTitle = &needTitle;
    engine::GameObject& costs =
        Node(reinforcePage, "RectNeedMaterialGroup", {250.0f, -100.0f}, {700.0f, 150.0f});
    auto& costLine = costs.AddComponent<engine::ui::HorizontalLayoutGroup>();
    // Negative spacing lets neighbouring cells overlap by 20: three cells of width 100 would take
    // 3 * 100 - 2 * 20 = 260.
    costLine.SetSpacing(-20.0f);
    costLine.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    pageReinforce.RectNeedMaterialGroup = costs.GetRectTransform();
    engine::GameObject& money = Node(reinforcePage, "ElementMoney", {250.0f, -200.0f}, {300.0f, 50.0f});
    // Off until TextMoney is assigned, for the same reason as the detail panel above.
    money.SetActive(false);
    auto& moneyCell = money.AddComponent<::ElementMoney>();
    moneyCell.TextMoney =
        PopupLayout::Label(money, "TextMoney", {0.0f, 0.0f}, {300.0f, 50.0f}, 34, PopupLayout::TitleColor);
    money.SetActive(true);
    pageReinforce.ElementMoney = &moneyCell;
    pageReinforce.ButtonReinforce =
        PopupLayout::CaptionButton(reinforcePage, "ButtonReinforce", {250.0f, -300.0f}, {320.0f, 100.0f},
                                   PopupLayout::ConfirmColor, "UI", "Reinforce");
    // Set once the page's own references are filled. The popup's Awake needs it to bind the page
    // to the popup.
    popup.PageReinforce = &pageReinforce;
}

// Registering does not build anything by itself: the layout is made when the builder is run with a
// root. The component is added in the same call that passes it on, so the kind is known before the
// first node is created.
void PopupUI_BuildingWorkPlace::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_BuildingWorkPlace", [](engine::GameObject& root) {
            BuildWorkPlaceTemplate(root, root.AddComponent<PopupUI_BuildingWorkPlace>());
        });
}

void PopupUI_BuildingMachineWorkPlace::RegisterTemplate() {
    engine::Templates::RegisterUI(std::string(BundleName(eBundle::PopupUI)),
                                  "PopupUI_BuildingMachineWorkPlace", [](engine::GameObject& root) {
                                      BuildWorkPlaceTemplate(
                                          root, root.AddComponent<PopupUI_BuildingMachineWorkPlace>());
                                  });
}

// Uses the same builder as the other two; the KitchenPlus kind alone makes it stop after the make
// page.
void PopupUI_BuildingKitchenPlus::RegisterTemplate() {
    engine::Templates::RegisterUI(std::string(BundleName(eBundle::PopupUI)), "PopupUI_BuildingKitchenPlus",
                                  [](engine::GameObject& root) {
                                      BuildWorkPlaceTemplate(
                                          root, root.AddComponent<PopupUI_BuildingKitchenPlus>());
                                  });
}
