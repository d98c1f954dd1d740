/*
 * Fills and animates the challenge panel for one search point. The data setters pick the point and
 * its raise from the work, then pass through UISet, which works out the conditions, to ShowSet,
 * which writes texts, gauge head, tips and buttons. Visibility is a small state machine in
 * status_: the animated entrance and exit pass through Wait, and run_ goes up with each change so
 * that a delayed step started earlier finds itself out of date and stops. The panel must have its
 * data before it is shown, since the plain Show and ShowAction reuse whatever was set last.
 */
#include "screens/character/GroupChallengeEvent.h"

#include <string>
#include <utility>

#include "anim/UIAnimation.h"
#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "screens/character/CharacterLook.h"
#include "screens/character/ElementAttribute.h"
#include "widgets/frames/SearchPointPicture.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

// Types 1 to 4 take their title from ElementAttribute; every other number, including a type 0
// without a condition, falls back to the stamina title. ShowSet relies on this, as it asks for a
// name even for a block it has just hidden.
std::string AttributeName(int type) {
    const char* key = type >= 1 && type <= 4
                          ? ElementAttribute::TitleKey(static_cast<eCharacterAttributeType>(type))
                          : "Attribute_Stamina";
    return LocalizationManager::GetTranslation(LocalizationTable::UI, key);
}

void SetText(const engine::ObjRef<engine::ui::Text>& text, const std::string& value) {
    if (text)
        text->SetText(value);
}

void Active(const engine::ObjRef<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Takes components of any type and switches their whole game object, not just the component. For a
// game object reference the plain overload above is the better match, so the two do not clash.
template <typename T>
void Active(const engine::ObjRef<T>& component, bool shown) {
    if (component)
        component->GetGameObject().SetActive(shown);
}

}  // namespace

// Builds everything under Root, a child of the panel's node, and ends with Root inactive. Showing
// and hiding later switch Root alone, so the node carrying this component is left active.
GroupChallengeEvent& GroupChallengeEvent::Build(engine::GameObject& parent, const char* name,
                                                engine::Vector2 position) {
    using L = ScreenLayout;
    const engine::Vector2 size{900.0f, 500.0f};
    engine::GameObject& node = L::Node(parent, name, position, size);
    auto& panel = node.AddComponent<GroupChallengeEvent>();
    engine::ui::CanvasGroup& root = L::Group(node, "Root");
    panel.Root = &root;
    engine::GameObject& r = root.GetGameObject();
    L::Framed(r, "ImageBack", {0.0f, 0.0f}, size, {0.10f, 0.14f, 0.22f, 1.0f});
    L::Framed(r, "ImageTargetBack", {-300.0f, 100.0f}, {220.0f, 220.0f}, L::PanelLight);
    panel.ImageTargetImage =
        &L::Box(r, "ImageTargetImage", {-300.0f, 100.0f}, {200.0f, 200.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
    panel.TextTargetName = &L::Label(r, "TextTargetName", {-300.0f, -40.0f}, {280.0f, 50.0f}, 32, L::Title);
    // Makes one condition block and writes its texts straight into the panel's fields through the
    // reference parameters; the returned node becomes BlockA or BlockB, which ShowSet switches as
    // a whole.
    auto block = [&](const char* blockName, float y, engine::ObjRef<engine::ui::Text>& type,
                     std::array<engine::ObjRef<engine::ui::Text>, TickCount>& ticks,
                     engine::ObjRef<engine::ui::Text>& value) -> engine::GameObject& {
        engine::GameObject& b = L::Node(r, blockName, {150.0f, y}, {560.0f, 110.0f});
        type = &L::Label(b, "TextCondType", {-200.0f, 30.0f}, {160.0f, 44.0f}, 28, L::Body,
                         engine::TextAnchor::MiddleLeft);
        // The bar runs from x -160 to 240. The green part covers 140 to 240, which are the
        // positions of the third and fourth tick labels (-60 + 100 * 2 and -60 + 100 * 3), so
        // moving one means moving the other.
        L::Box(b, "ImageGauge", {40.0f, -10.0f}, {400.0f, 16.0f}, {0.62f, 0.30f, 0.26f, 1.0f});
        L::Box(b, "ImageGaugeGood", {190.0f, -10.0f}, {100.0f, 16.0f}, {0.30f, 0.70f, 0.40f, 1.0f});
        for (int i = 0; i < TickCount; ++i)
            ticks[static_cast<size_t>(i)] =
                &L::Label(b, "TextCond" + std::to_string(i),
                          {-60.0f + 100.0f * static_cast<float>(i), -45.0f}, {90.0f, 36.0f}, 24, L::Dim);
        value = &L::Label(b, "TextCharacterAttribute", {120.0f, 30.0f}, {300.0f, 44.0f}, 30, L::Title,
                          engine::TextAnchor::MiddleRight);
        return b;
    };
    panel.BlockA =
        &block("BlockA", 150.0f, panel.TextCondTypeA, panel.TextCondA, panel.TextCharacterAttributeA);
    panel.BlockB =
        &block("BlockB", 30.0f, panel.TextCondTypeB, panel.TextCondB, panel.TextCharacterAttributeB);
    L::Box(r, "ImageChance", {150.0f, -70.0f}, {400.0f, 20.0f}, {0.20f, 0.24f, 0.34f, 1.0f});
    engine::GameObject& head = L::Node(r, "CharacterObj", {150.0f, -70.0f}, {80.0f, 80.0f});
    L::Box(head, "ImageRing", {0.0f, 0.0f}, {80.0f, 80.0f}, L::Title);
    panel.ImageCharacter =
        &L::Box(head, "ImageCharacter", {0.0f, 0.0f}, {70.0f, 70.0f}, {0.3f, 0.34f, 0.42f, 1.0f});
    panel.CharacterObj = head.GetRectTransform();
    // The fast pass line and the warning share one place; ShowSet hides both and then turns on at
    // most one.
    panel.ObjectFastPass = &L::Caption(r, "ObjectFastPass", {150.0f, -130.0f}, {560.0f, 44.0f}, 28, "UI",
                                       "MissionChallenge_FastPassTip", {0.55f, 0.95f, 0.55f, 1.0f})
                                .GetGameObject();
    panel.ObjectHardTip = &L::Caption(r, "ObjectHardTip", {150.0f, -130.0f}, {560.0f, 44.0f}, 28, "UI",
                                      "MissionChallenge_HardTip", {1.0f, 0.5f, 0.4f, 1.0f})
                               .GetGameObject();
    panel.buttonChallenge = &L::Button(r, "buttonChallenge", {-250.0f, -200.0f}, {300.0f, 80.0f}, L::Music,
                                       "UI", "MissionChallenge_Challenge", 34);
    // ButtonEnabled dims a button through this group. Without it the button would still be locked
    // but would look unchanged.
    panel.buttonChallenge->GetGameObject().AddComponent<engine::ui::CanvasGroup>();
    panel.buttonFastPass = &L::Button(r, "buttonFastPass", {80.0f, -200.0f}, {300.0f, 80.0f}, L::Confirm,
                                      "UI", "MissionChallenge_FastPass", 34);
    panel.buttonFastPass->GetGameObject().AddComponent<engine::ui::CanvasGroup>();
    panel.buttonClose = &L::Button(r, "buttonClose", {360.0f, -200.0f}, {140.0f, 80.0f}, L::Cancel, "UI",
                                   "AssignCharacter_Back", 30);
    // Both stamps share the same place and are made last under Root, after everything they are
    // meant to cover. They start hidden and ShowFinishAction picks one.
    auto stamp = [&](const char* stampName, const char* key, engine::Color color) -> engine::ui::Image& {
        engine::ui::Image& back =
            L::Box(r, stampName, {0.0f, 40.0f}, {520.0f, 170.0f}, {0.05f, 0.07f, 0.11f, 0.85f});
        L::Caption(back.GetGameObject(), "Text", {0.0f, 0.0f}, {500.0f, 150.0f}, 90, "UI", key, color);
        return back;
    };
    panel.ImageClear = &stamp("ImageClear", "MissionChallenge_Clear", {1.0f, 0.86f, 0.30f, 1.0f});
    panel.ImageFailed = &stamp("ImageFailed", "MissionChallenge_Failed", {0.9f, 0.35f, 0.30f, 1.0f});
    panel.ImageClear->GetGameObject().SetActive(false);
    panel.ImageFailed->GetGameObject().SetActive(false);
    r.SetActive(false);
    return panel;
}

// Connects just the close button, and only if it is already set when this runs. The challenge and
// fast pass buttons get no handler here.
void GroupChallengeEvent::Awake() {
    if (buttonClose)
        clicks_.push_back(buttonClose->OnClick().Connect([this] { HideAction(); }, Lifetime()));
}

// With three hunt points and an attribute of 15 the result is 15 for index 2 and 0 for index 1; an
// attribute of exactly 10 gives 0. The size is cast to int before the subtraction, so an empty
// list gives -1 instead of wrapping round. PointDataSet has checked the index before it calls
// this.
int GroupChallengeEvent::AdjustFor(const MissionProgressLocalData& data, int index) {
    const int attribute = data.missionValueStateData.Attribute;
    const int last = static_cast<int>(data.HuntPoint.size()) - 1;
    return data.MissionMode == 1 && attribute > 10 && index == last ? attribute : 0;
}

// Without a special point to show, the panel keeps its former contents and nothing is redrawn.
void GroupChallengeEvent::SPPointDataSet(const MissionProgressLocalData& data) {
    if (!data.SPChallengePoint || !data.isShowSPPoint)
        return;
    CharID = data.CharID;
    Completed = data.SPClear != 0;
    Active(buttonClose, true);
    PointID = data.SPChallengePoint->ID;
    // The last-point raise does not apply here, and a value left by an earlier mission point has
    // to be cleared before UISet uses it.
    AttributeValueAdjust = 0;
    engine::Log::Message("spPointID" + std::to_string(PointID));
    UISet();
}

// Shared by the current and the next point. Completed, PointID and the raise must all be set
// before UISet, because the drawing reads them from the fields and not from the work.
void GroupChallengeEvent::PointDataSet(const MissionProgressLocalData& data, int index) {
    CharID = data.CharID;
    Completed = data.Completed();
    Active(buttonClose, !Completed);
    // A work without a point there keeps an empty panel.
    if (index < 0 || index >= static_cast<int>(data.HuntPoint.size())) {
        PointID = 0;
        AttributeValueAdjust = 0;
    } else {
        PointID = data.HuntPoint[static_cast<size_t>(index)].ID;
        AttributeValueAdjust = AdjustFor(data, index);
    }
    UISet();
}

// Progress is used as a zero-based index: with Progress 1 this shows HuntPoint[1], the second
// point.
void GroupChallengeEvent::NowPointDataSet(const MissionProgressLocalData& data) {
    PointDataSet(data, data.Progress);
}

// When Progress is already on the last point, the index runs past the list and the panel is drawn
// empty.
void GroupChallengeEvent::NextPointDataSet(const MissionProgressLocalData& data) {
    PointDataSet(data, data.Progress + 1);
}

void GroupChallengeEvent::UISet() {
    SetText(TextTargetName, LocalizationGameManager::GetSearchPointName(PointID));
    if (ImageTargetImage) {
        // Made transparent first so that the picture of the former point does not show while the
        // new one loads. It stays that way if no sprite arrives.
        ImageTargetImage->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        engine::ObjRef<engine::ui::Image> image = ImageTargetImage;
        // The routine holds a copy of the image reference and of the ID instead of reading the
        // panel after the wait, and tests the reference again because the image may be gone by
        // then.
        engine::RunOwned(Lifetime(), [image, id = PointID]() -> engine::Task<void> {
            const SpritePtr sprite = co_await SearchPointPicture::Load(id);
            if (!image || !sprite)
                co_return;
            image->SetSprite(sprite);
            image->SetColor(engine::Color::White());
        }).Forget();
    }
    // A point without a table row leaves the conditions at their defaults; ShowSet still runs, so
    // the values of the former point do not stay on the panel.
    const SearchPointData* row = TableManager::SearchPointTable.GetData(PointID);
    ChallengeOdds::Conditions c;
    if (row != nullptr)
        c = ChallengeOdds::Math(*row, CharID, AttributeValueAdjust);
    ShowSet(c);
}

// Keeps the conditions and the rate for Shown and Rate, then draws from them. The rate has to be
// known before the head is placed and the buttons are chosen.
void GroupChallengeEvent::ShowSet(const ChallengeOdds::Conditions& c) {
    shown_ = c;
    engine::Log::Message("Rare" + std::to_string(c.Rare) + " TypeA" + std::to_string(c.TypeA) + " TypeB" +
                         std::to_string(c.TypeB) + " CondA" + std::to_string(c.CondA) + " CondB" +
                         std::to_string(c.CondB) + " valueA" + std::to_string(c.ValueA) + " valueB" +
                         std::to_string(c.ValueB));
    // ShowFinishAction leaves its stamp on, so a panel used again has to drop it here.
    Active(ImageClear, false);
    Active(ImageFailed, false);
    rate_ = ChallengeOdds::CheckAbilityRate(c.CondA, c.CondB, c.ValueA, c.ValueB, c.Rare);
    auto condition = [&c](const engine::ObjRef<engine::GameObject>& block,
                          const std::array<engine::ObjRef<engine::ui::Text>, TickCount>& ticks,
                          const engine::ObjRef<engine::ui::Text>& value, int cond, int type, int own) {
        // A condition needs both a value and a type of at least 1. With a value of 30 and type 0
        // the block is hidden and its value text emptied, while its tick texts keep their old
        // numbers out of sight.
        const bool shown = cond >= 1 && type >= 1;
        Active(block, shown);
        if (!shown) {
            SetText(value, "");
            return;
        }
        for (int i = 0; i < TickCount; ++i)
            SetText(ticks[static_cast<size_t>(i)], std::to_string(ChallengeOdds::Tick(i, cond, c.Rare)));
        SetText(value, std::to_string(own));
    };
    condition(BlockA, TextCondA, TextCharacterAttributeA, c.CondA, c.TypeA, c.ValueA);
    condition(BlockB, TextCondB, TextCharacterAttributeB, c.CondB, c.TypeB, c.ValueB);
    SetText(TextCondTypeA, AttributeName(c.TypeA));
    SetText(TextCondTypeB, AttributeName(c.TypeB));
    SetCharacter(rate_);
    // Both tips are cleared before the completed case returns, or a finished point could keep the
    // tip of an earlier one.
    Active(ObjectFastPass, false);
    Active(ObjectHardTip, false);
    if (Completed) {
        ButtonEnabled(buttonChallenge.Get(), false);
        ButtonEnabled(buttonFastPass.Get(), false);
        return;
    }
    ButtonEnabled(buttonChallenge.Get(), true);
    // The fast pass is tested first, and the warning is considered only when it is not offered.
    // The challenge button stays usable in either case.
    if (ChallengeOdds::FastPass(rate_)) {
        Active(ObjectFastPass, true);
        ButtonEnabled(buttonFastPass.Get(), true);
    } else {
        ButtonEnabled(buttonFastPass.Get(), false);
        if (ChallengeOdds::HardTip(rate_))
            Active(ObjectHardTip, true);
    }
}

// Places the head for the rate and reloads its picture, even when the character is the same as
// before.
void GroupChallengeEvent::SetCharacter(float rate) {
    if (!CharacterObj)
        return;
    // The height of -70 repeats that of the chance bar in Build; the two must change together.
    // Only the x follows the rate.
    CharacterObj->SetAnchoredPosition({ChallengeOdds::HeadX(rate, CondLengthMax), -70.0f});
    // Hidden until its picture is in, then it pops in.
    engine::GameObject& head = CharacterObj->GetGameObject();
    // A pop still running from an earlier call would go on growing the head after it is set to
    // zero size, so it is stopped first.
    engine::Tweens::Kill(&head);
    head.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    engine::ObjRef<engine::RectTransform> shown = CharacterObj;
    // The callback may come after the panel is gone, so it holds a reference to the head and
    // checks it rather than using the panel.
    CharacterLook::LoadHead(ImageCharacter, CharID, [shown] {
        if (engine::RectTransform* rect = shown.Get())
            engine::TransformTween::Scale(rect->GetGameObject(), 1.0f, HeadPopSeconds)
                .SetEase(engine::Ease::OutBack);
    });
}

// Accepts null, which lets callers pass an unset reference straight through. A disabled button
// stays visible at half opacity.
void GroupChallengeEvent::ButtonEnabled(engine::ui::Button* button, bool enabled) {
    if (button == nullptr)
        return;
    button->SetInteractable(enabled);
    if (auto* group = button->GetGameObject().GetComponent<engine::ui::CanvasGroup>())
        group->SetAlpha(enabled ? 1.0f : 0.5f);
}

// The contents are set before the panel appears, so the former point is not seen for a moment.
void GroupChallengeEvent::Show(const MissionProgressLocalData& data, bool isNowPoint) {
    if (isNowPoint)
        NowPointDataSet(data);
    else
        NextPointDataSet(data);
    Show();
}

// Shows at once from any state. Raising run_ cancels a pending hide or finish, and alpha and scale
// are put back because an exit leaves the panel transparent and a broken-off entrance leaves it
// small.
void GroupChallengeEvent::Show() {
    ++run_;
    if (Root) {
        engine::Tweens::Kill(&Root->GetGameObject());
        Root->SetAlpha(1.0f);
        Root->GetGameObject().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        Root->GetGameObject().SetActive(true);
    }
    status_ = eUIStatus::Show;
}

// The data is applied even when the entrance is then refused because another animation runs: the
// contents change, the animation is not restarted.
void GroupChallengeEvent::ShowAction(const MissionProgressLocalData& data, bool isNowPoint) {
    if (isNowPoint)
        NowPointDataSet(data);
    else
        NextPointDataSet(data);
    ShowAction();
}

void GroupChallengeEvent::ShowAction() {
    // Wait means that an entrance or exit is under way; starting over in the middle of it is
    // refused.
    if (status_ == eUIStatus::Wait || !Root)
        return;
    status_ = eUIStatus::Wait;
    const unsigned run = ++run_;
    // Grows from 0.7 while it fades in; shown once grown.
    engine::GameObject& root = Root->GetGameObject();
    engine::Tweens::Kill(&root);
    Root->SetAlpha(0.0f);
    root.GetTransform().SetLocalScale({EntranceScale, EntranceScale, 1.0f});
    root.SetActive(true);
    engine::ui::UiTweens::FadeTo(*Root, 1.0f, EntranceSeconds);
    // The status becomes Show only after the growth ends, so HideAction, and with it the close
    // button, does nothing during the entrance. If run_ has moved on, a later call owns the status
    // and this one leaves it alone.
    engine::TransformTween::Scale(root, 1.0f, EntranceSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this, run] {
            if (run == run_)
                status_ = eUIStatus::Show;
        });
}

// Works only on a fully shown panel. Setting Wait at once makes a second click on the close button
// do nothing.
void GroupChallengeEvent::HideAction() {
    if (status_ != eUIStatus::Show || !Root)
        return;
    status_ = eUIStatus::Wait;
    const unsigned run = ++run_;
    engine::ui::UiTweens::FadeTo(*Root, 0.0f, 0.3f);
    // The 300 ms match the 0.3 s fade, so Root is switched off once it is transparent. If the
    // panel was shown, hidden or stamped in the meantime, run_ differs and Root is left as it is.
    engine::RunOwned(Lifetime(), [this, run]() -> engine::Task<void> {
        co_await engine::Delay(300);
        if (run != run_)
            co_return;
        status_ = eUIStatus::Hide;
        if (Root)
            Root->GetGameObject().SetActive(false);
    }).Forget();
}

// Closes without a fade from any state; the raised run_ stops entrances, exits and finishes still
// waiting.
void GroupChallengeEvent::Hide() {
    ++run_;
    status_ = eUIStatus::Hide;
    if (Root)
        Root->GetGameObject().SetActive(false);
}

// Locks the buttons, stamps the result and closes the panel after a pause. With the 0.3 s fade,
// the panel is gone about 1.3 s after the call when fast and 1.8 s otherwise.
void GroupChallengeEvent::ShowFinishAction(bool isClear, bool isEndPoint, bool isFast) {
    if (isEndPoint)
        Active(buttonClose, false);
    ButtonEnabled(buttonChallenge.Get(), false);
    ButtonEnabled(buttonFastPass.Get(), false);
    if (Root) {
        Root->SetAlpha(1.0f);
        Root->GetGameObject().SetActive(true);
    }
    SoundManager::Instance().PlaySound(eSound::SE_Unlock2);
    // Hides the other stamp, which may still be on from an earlier outcome.
    Active(isClear ? ImageFailed : ImageClear, false);
    // The stamp lands from three times its size as it fades in.
    if (engine::ui::Image* stamp = (isClear ? ImageClear : ImageFailed).Get()) {
        // A zoom cut short would leave the stamp at some size in between, so it returns to full
        // size before the next zoom starts.
        engine::Tweens::Kill(&stamp->GetGameObject());
        stamp->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        UIAnimation::ZoomIn(*stamp, StampSizeRate, StampSeconds, engine::Ease::OutBack);
    }
    const unsigned run = ++run_;
    engine::RunOwned(Lifetime(), [this, run, isFast]() -> engine::Task<void> {
        co_await engine::Delay(isFast ? 1000 : 1500);
        if (run != run_)
            co_return;
        // HideAction refuses anything but Show, and the panel may have been stamped while hidden
        // or during an entrance whose completion no longer counts, so the status is set here.
        status_ = eUIStatus::Show;
        HideAction();
    }).Forget();
}
