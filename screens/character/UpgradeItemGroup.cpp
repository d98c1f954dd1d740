/*
 * Lets the player pick how many of one item to use, through two hold buttons and a slider that all
 * end in SetUseCount. That method updates the text and the slider, then tells the page through
 * OnUseCountChange. Init or ResetValue has to run first, since they load the held count that
 * bounds the choice. While a button is down, a GemHoldCounter lives in add_ or reduce_ and Update
 * feeds it the frame time; releasing the button destroys it.
 */
#include "screens/character/UpgradeItemGroup.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "engine/base/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/character/CharacterManager.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "screens/character/CharacterLook.h"
#include "ui/buttons/ButtonYux.h"
#include "widgets/screen/ScreenLayout.h"

UpgradeItemGroup& UpgradeItemGroup::Build(engine::GameObject& parent, const char* name,
                                          engine::Vector2 position) {
    using L = ScreenLayout;
    engine::GameObject& node = L::Node(parent, name, position, {760.0f, 110.0f});
    auto& group = node.AddComponent<UpgradeItemGroup>();
    L::Box(node, "ImageBack", {0.0f, 0.0f}, {760.0f, 106.0f}, {0.08f, 0.11f, 0.17f, 0.9f});
    group.ImageGem = &L::Box(node, "ImageGem", {-320.0f, 0.0f}, {90.0f, 90.0f}, {0.5f, 0.7f, 0.9f, 1.0f});
    group.ImageReduce = &L::StepButton(node, "ImageReduce", {-220.0f, 0.0f}, {80.0f, 80.0f}, "-");
    engine::GameObject& slider = L::Node(node, "SliderExp", {0.0f, 0.0f}, {300.0f, 30.0f});
    L::Box(slider, "Track", {0.0f, 0.0f}, {300.0f, 14.0f}, L::Ink);
    // The slider stretches the fill over its value's share of the track, from the track's left end.
    engine::ui::Image& fill =
        L::Box(slider, "Fill", {0.0f, 0.0f}, {0.0f, -16.0f}, {0.45f, 0.80f, 1.0f, 1.0f});
    auto& bar = slider.AddComponent<engine::ui::Slider>();
    bar.SetFillRect(fill.GetGameObject().GetRectTransform());
    // Whole steps mean the handler in Awake loses nothing when it casts the value to int.
    bar.SetWholeNumbers(true);
    group.SliderExp = &bar;
    group.ImageAdd = &L::StepButton(node, "ImageAdd", {220.0f, 0.0f}, {80.0f, 80.0f}, "+");
    group.TextItemValue = &L::Label(node, "TextItemValue", {320.0f, 0.0f}, {120.0f, 50.0f}, 30);
    engine::ui::Text& tips = L::Caption(node, "ObjectLevelMaxTips", {0.0f, 40.0f}, {300.0f, 30.0f}, 22, "UI",
                                        "LevelMaxTips", {1.0f, 0.55f, 0.35f, 1.0f});
    group.ObjectLevelMaxTips = &tips.GetGameObject();
    return group;
}

void UpgradeItemGroup::Init(int itemID) {
    ItemID = itemID;
    CharacterLook::AtlasIcon(ImageGem, "ItemAtlas", "Item_" + std::to_string(itemID));
    ResetValue();
}

void UpgradeItemGroup::ResetValue() {
    MaxCount = ItemManager::GetItemCount(MapManager::NowMapID(), ItemID);
    if (SliderExp)
        SliderExp->SetMaxValue(static_cast<float>(MaxCount));
    // Ends a hold that began under the old item or count, so it can't go on changing the fresh
    // zero.
    add_.reset();
    reduce_.reset();
    // Comes after MaxCount is set because the text shows both numbers: with 12 held it reads
    // "0/12".
    SetUseCount(0);
}

// Stores count as given, without clamping, so callers pass 0 to MaxCount. The callback runs last,
// when UseCount and the controls already agree, and it runs even if the count is the same as
// before.
void UpgradeItemGroup::SetUseCount(int count) {
    useCount_ = count;
    if (TextItemValue)
        TextItemValue->SetText(std::to_string(count) + "/" + std::to_string(MaxCount));
    if (SliderExp) {
        // Marks the change as coming from code, so the slider's handler doesn't call back into
        // SetUseCount.
        settingSlider_ = true;
        SliderExp->SetValueWithoutNotify(static_cast<float>(count));
        settingSlider_ = false;
    }
    if (OnUseCountChange)
        OnUseCountChange(useCount_);
}

// Shows the hint from MaxLevel upward: if MaxLevel were 60, level 59 hides it and 60 shows it.
void UpgradeItemGroup::CheckLevelMax(int level) {
    if (ObjectLevelMaxTips)
        ObjectLevelMaxTips->SetActive(level > CharacterManager::MaxLevel - 1);
}

// The hooks read the members at each call, so a running hold sees the current count and maximum.
// They capture this, which suits counters that are members of the group.
GemHoldCounter::Hooks UpgradeItemGroup::Hooks() {
    GemHoldCounter::Hooks hooks;
    hooks.count = [this] { return useCount_; };
    hooks.setCount = [this](int count) { SetUseCount(count); };
    hooks.maxCount = [this] { return MaxCount; };
    // Without a PreviewAtTop callback there is no level limit, just the held count.
    hooks.limitReached = [this] { return PreviewAtTop && PreviewAtTop(); };
    hooks.click = [] { SoundManager::Instance().PlaySound(eSound::SE_Click1); };
    return hooks;
}

void UpgradeItemGroup::PressReduce() {
    // emplace replaces a hold still present; false selects counting down, true in PressAdd
    // counting up.
    reduce_.emplace(false, Hooks());
    if (!reduce_->Press())
        reduce_.reset();
}

void UpgradeItemGroup::PressAdd() {
    add_.emplace(true, Hooks());
    // A press that returns false leaves no counter behind, so AdvanceHold has nothing to drive.
    if (!add_->Press())
        add_.reset();
}

void UpgradeItemGroup::AdvanceHold(double seconds) {
    if (add_)
        add_->Advance(seconds);
    if (reduce_)
        reduce_->Advance(seconds);
}

void UpgradeItemGroup::Update() {
    AdvanceHold(engine::Time::DeltaTime());
}

// Controls that are null at this point get no handler, so the references must be set before it
// runs.
void UpgradeItemGroup::Awake() {
    if (ImageReduce) {
        events_.push_back(ImageReduce->onDownEventAdd([this] { PressReduce(); }));
        events_.push_back(ImageReduce->onUpEventAdd([this] { ReleaseReduce(); }));
    }
    if (ImageAdd) {
        events_.push_back(ImageAdd->onDownEventAdd([this] { PressAdd(); }));
        events_.push_back(ImageAdd->onUpEventAdd([this] { ReleaseAdd(); }));
    }
    if (SliderExp)
        events_.push_back(SliderExp->OnValueChanged().Connect(
            [this](float value) {
                if (!settingSlider_)
                    SetUseCount(static_cast<int>(value));
            },
            Lifetime()));
}
