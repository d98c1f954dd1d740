/*
 * Moves a popup between two roots of the station: Init parks it invisible under the hidden root,
 * Show brings it to the shown root and starts ShowAction, and Hide starts HideAction, which ends
 * in FinishClosing and HideEnd. Opening and closing are routines listed in RoutineManager while
 * they run, with the status at Wait during their animations. Init must come first, since it sets
 * the station, canvas group and content panel that the later steps use.
 */
#include "ui/popup/PopupUIBase.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "core/pool/RoutineManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/UiTweens.h"
#include "ui/screens/MainCameraSwitch.h"
#include "ui/station/UIStation.h"

namespace {

constexpr float kOpenCloseSeconds = 0.15f;
constexpr float kTempHideSeconds = 0.3f;

void MoveUnder(engine::GameObject& object, engine::RectTransform* parent) {
    if (parent != nullptr)
        object.SetParent(&parent->GetGameObject(), false);
}

// Takes a routine off the registry when its frame ends, however it ends.
struct Unlist {
    std::shared_ptr<engine::RoutineHandle> handle;
    ~Unlist() { RoutineManager::RemoveRoutine(*handle); }
};

// Starts the routine and lists it while it runs. The routine unlists its own handle at its end, so
// a second Hide (which replaces the stored handle) leaves no stale entry behind.
template <typename Producer>
engine::RoutineHandle StartListed(PopupUIBase& owner, Producer producer) {
    auto own = std::make_shared<engine::RoutineHandle>();
    engine::RoutineHandle handle =
        engine::Routines::Start({owner.Lifetime(), &owner}, [own, producer]() -> engine::Task<void> {
            const Unlist unlist{own};
            co_await producer();
        });
    *own = handle;
    // A routine that is already over has run its Unlist, so listing it now would leave a stale
    // entry.
    if (engine::Routines::IsRunning(handle))
        RoutineManager::AddRoutine(handle);
    return handle;
}

}  // namespace

engine::Task<void> PopupUIBase::Init(UIStation& station) {
    engine::GameObject& object = GetGameObject();
    rectTransformThis_ = object.GetRectTransform();
    if (engine::RectTransform* rect = rectTransformThis_.Get()) {
        rect->SetAnchoredPosition3D({0.0f, 0.0f, 0.0f});
        rect->SetLocalRotation(engine::Quaternion::Identity());
    }
    station_ = &station;
    MoveUnder(object, station.RectTransformPopupHide());
    canvasGroupThis_ = &object.GetOrAddComponent<engine::ui::CanvasGroup>();
    engine::GameObject* group = object.FindChild("PopupGroup");
    // The content panel is required: BaseScale is read from it, and opening and closing scale it.
    if (group == nullptr || group->GetRectTransform() == nullptr) {
        engine::Log::Error("Popup " + object.Name() + " has no child \"PopupGroup\"");
        throw std::runtime_error("Popup " + object.Name() + " has no child PopupGroup");
    }
    rectTransformPopupGroup_ = group->GetRectTransform();
    // Read before an animation changes the scale, because StartScale and ToScale are both
    // multiples of it.
    BaseScale = group->GetTransform().LocalScale();
    canvasGroupThis_->SetAlpha(0.0f);
    co_return;
}

void PopupUIBase::Show() {
    // Set before the routine starts, so an override of ShowAction that leaves the status alone
    // still counts as shown.
    status_ = eUIStatus::Show;
    if (UIStation* station = Station())
        MoveUnder(GetGameObject(), station->RectTransformPopupShow());
    GetGameObject().SetAsLastSibling();
    ShowActionRoutine = StartListed(*this, [this] { return ShowAction(); });
}

engine::Task<void> PopupUIBase::ShowAction() {
    status_ = eUIStatus::Wait;
    if (engine::ui::CanvasGroup* group = CanvasGroupThis()) {
        group->SetAlpha(0.0f);
        engine::ui::UiTweens::FadeTo(*group, 1.0f, kOpenCloseSeconds);
    }
    if (engine::RectTransform* content = RectTransformPopupGroup()) {
        // With a BaseScale of 1 and a DPIScaleRate of 1.2 the content grows from 0.95 * 1.2 = 1.14
        // to 1.2.
        content->SetLocalScale(StartScale());
        engine::TransformTween::Scale(content->GetGameObject(), ToScale(), kOpenCloseSeconds);
    }
    co_await engine::DelaySeconds(kOpenCloseSeconds);
    status_ = eUIStatus::Show;
    RoutineManager::RemoveRoutine(ShowActionRoutine);
}

// Each call starts a closing of its own. After two calls in a row HideAction runs twice, but the
// second HideEnd finds CloseEvent already taken, so the same callback does not run again.
void PopupUIBase::Hide() {
    HideActionRoutine = StartListed(*this, [this] { return HideAction(); });
}

engine::Task<void> PopupUIBase::HideAction() {
    status_ = eUIStatus::Wait;
    if (engine::ui::CanvasGroup* group = CanvasGroupThis())
        engine::ui::UiTweens::FadeTo(*group, 0.0f, kOpenCloseSeconds);
    if (engine::RectTransform* content = RectTransformPopupGroup())
        engine::TransformTween::Scale(content->GetGameObject(), StartScale(), kOpenCloseSeconds);
    co_await engine::DelaySeconds(kOpenCloseSeconds);
    // The popup is hidden and out of the queue before HideEnd runs the callback, so a callback
    // that shows it again does not have its status overwritten here.
    FinishClosing();
    HideEnd();
}

void PopupUIBase::FinishClosing() {
    status_ = eUIStatus::Hide;
    UIStation* station = Station();
    if (station != nullptr) {
        MoveUnder(GetGameObject(), station->RectTransformPopupHide());
        station->RemovePopupLine(*this);
    }
    RoutineManager::RemoveRoutine(HideActionRoutine);
}

void PopupUIBase::HideEnd() {
    // Taken before the call: a callback that shows the popup again may set the next one.
    auto callback = std::exchange(CloseEvent, nullptr);
    if (callback)
        callback();
}

// Does nothing here: a popup that joins the queue has to override this to show itself when its
// turn comes.
void PopupUIBase::LineEvent(const std::vector<std::any>& /*values*/) {}

// Changes the status at once and only fades. The popup keeps its parent, its queue entry and its
// CloseEvent, so ShowResume just has to fade it back in.
void PopupUIBase::TempHideAction() {
    status_ = eUIStatus::TempHide;
    if (engine::ui::CanvasGroup* group = CanvasGroupThis())
        engine::ui::UiTweens::FadeTo(*group, 0.0f, kTempHideSeconds);
}

void PopupUIBase::ShowResume() {
    status_ = eUIStatus::Show;
    if (engine::ui::CanvasGroup* group = CanvasGroupThis())
        engine::ui::UiTweens::FadeTo(*group, 1.0f, kTempHideSeconds);
}

void PopupUIBase::Hide_NoCallBack() {
    // HideEnd reads CloseEvent only after the fade, so clearing it here is early enough; a
    // callback set during the fade still runs.
    CloseEvent = nullptr;
    Hide();
}

void PopupUIBase::AddLineEvent(std::vector<std::any> values) {
    UIStation* station = Station();
    if (station == nullptr) {
        engine::Log::Warning("Popup " + Name() + " joins the popup queue before Init; ignored");
        return;
    }
    // The handler captures this popup by pointer, so the popup must live as long as its queue
    // entry.
    station->AddPopupLine(
        *this, [this](const std::vector<std::any>& stored) { LineEvent(stored); }, std::move(values));
}

void PopupUIBase::ShowCamera(bool show) {
    MainCameraSwitch::Apply(show, cameras_, camerasTaken_);
}
