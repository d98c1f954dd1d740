/*
 * Moves a screen between the station's roots and keeps its status in step. Init resets the
 * transform, parks the object under the popup-hide root and makes sure a CanvasGroup exists for
 * the fades. Show and Hide then switch at once, while the default animations hold the status at
 * wait until the fade time has passed.
 */
#include "ui/screens/MainUIBase.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/UiTweens.h"
#include "ui/screens/MainCameraSwitch.h"
#include "ui/station/UIStation.h"

namespace {

// Must agree with the 500 ms delay in DefaultShowAnimation, which is written separately: 0.5 s is
// 500 ms.
constexpr float kFadeSeconds = 0.5f;

// Without a parent the object stays where it is.
void MoveUnder(engine::GameObject& object, engine::RectTransform* parent) {
    if (parent != nullptr)
        object.SetParent(&parent->GetGameObject(), false);
}

}  // namespace

engine::Task<void> MainUIBase::Init(UIStation& station) {
    engine::GameObject& object = GetGameObject();
    rectTransformThis_ = object.GetRectTransform();
    if (engine::RectTransform* rect = rectTransformThis_.Get()) {
        rect->SetAnchoredPosition3D({0.0f, 0.0f, 0.0f});
        rect->SetLocalRotation(engine::Quaternion::Identity());
        rect->SetLocalScale(engine::Vector3::One());
    }
    station_ = &station;
    MoveUnder(object, station.RectTransformPopupHide());
    root_ = &object.GetOrAddComponent<engine::ui::CanvasGroup>();
    // Runs last so that overrides already find the station, the root and the rect transform set.
    InitSet();
    co_return;
}

void MainUIBase::Show() {
    status_ = status::Show;
    if (UIStation* station = Station())
        MoveUnder(GetGameObject(), station->RectTransformMainUIShow());
    if (auto* root = Root())
        root->SetAlpha(1.0f);
}

void MainUIBase::ShowAction() {
    // Places the screen under the shown root at full alpha; the default animation then takes alpha
    // back to 0 and the status to wait.
    Show();
    show_Action();
}

void MainUIBase::show_Action() {
    engine::RunOwned(Lifetime(), [this] { return DefaultShowAnimation(); }).Forget();
}

void MainUIBase::Hide() {
    status_ = status::Hide;
    if (UIStation* station = Station())
        MoveUnder(GetGameObject(), station->RectTransformMainUIHide());
}

void MainUIBase::HideAction() {
    engine::Routines::Start({Lifetime(), this}, [this] { return Hide_Action(); });
}

engine::Task<void> MainUIBase::Hide_Action() {
    return DefaultHideAnimation();
}

bool MainUIBase::UnderPopup() const {
    UIStation* station = Station();
    return station != nullptr && station->IsAnyPopupShow();
}

void MainUIBase::ShowCamera(bool show) {
    MainCameraSwitch::Apply(show, cameras_, camerasTaken_);
}

engine::Task<void> MainUIBase::DefaultShowAnimation() {
    // While the status is wait, both IsShow and IsHide are false.
    status_ = status::wait;
    if (auto* root = Root()) {
        root->SetAlpha(0.0f);
        engine::ui::UiTweens::FadeTo(*root, 1.0f, kFadeSeconds);
    }
    // The tween is not awaited, so this delay alone decides when the screen counts as shown, even
    // if there is no root to fade.
    co_await engine::Delay(500);
    status_ = status::Show;
}

engine::Task<void> MainUIBase::DefaultHideAnimation() {
    status_ = status::wait;
    if (auto* root = Root())
        engine::ui::UiTweens::FadeTo(*root, 0.0f, kFadeSeconds);
    co_await engine::DelaySeconds(kFadeSeconds);
    // A virtual call, so a derived class's Hide also runs at the end of this fade.
    Hide();
}
