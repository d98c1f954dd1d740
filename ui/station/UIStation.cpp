/*
 * Screens and popups are cloned from templates on first request, initialised, then pooled by key,
 * so later requests and the Find and Is queries read the same instance. Beside each pool a key
 * list records creation order, which the back key, the mass close and the listings follow because
 * the maps have no order of their own. Popups can also wait in a queue whose head alone has its
 * handler run; closing the head passes the turn on. The rest converts between world and canvas
 * positions and applies the reference resolution to the canvas scalers.
 */
#include "ui/station/UIStation.h"

#include <algorithm>

#include "core/assets/ResourceStation.h"
#include "core/assets/TemplateCloneOption.h"
#include "core/assets/eBundle.h"
#include "core/pool/DontDestroyManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Templates.h"
#include "ui/dpi/DpiSystem.h"
#include "ui/dpi/DpiValue.h"
#include "ui/popup/PopupUIBase.h"
#include "ui/screens/MainUIBase.h"

namespace {

// Asked once per run so a scene without a main camera does not flood the log.
bool noMainCameraLogged = false;

// The flag is never reset, so the warning appears at most once per run, even if a camera comes and
// goes. Callers still have to handle null on every call.
engine::Camera* MainCameraOrWarn() {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr && !noMainCameraLogged) {
        noMainCameraLogged = true;
        engine::Log::Warning("UIStation: no main camera; world and canvas positions read as zero");
    }
    return camera;
}

// A missing key and an entry whose object was destroyed both give null, so callers cannot tell
// them apart. RunCallMainUI and RunCallPopup rely on this to build a fresh instance after a
// destruction.
template <typename T, typename Map>
T* FindIn(const Map& pool, std::string_view key) {
    auto found = pool.find(key);
    return found != pool.end() ? found->second.Get() : nullptr;
}

// Adds under the key (a destroyed entry of the same key is replaced in place).
template <typename T, typename Map>
void AddToPool(Map& pool, std::vector<std::string>& order, const std::string& key, T& instance) {
    auto found = pool.find(key);
    if (found == pool.end()) {
        pool.emplace(key, instance);
        order.push_back(key);
    } else if (!found->second) {
        // The key is already in the order list from the first creation. Pushing it again would
        // make MainUIs or Popups return the same instance twice.
        found->second = instance;
    }
}

TemplateCloneOption CloneOption(engine::RectTransform* parent) {
    TemplateCloneOption option;
    option.Parent = parent;
    return option;
}

}  // namespace

// The references must be in place before the first screen or popup is requested, because the
// clone's parent is read from them when the request runs.
void UIStation::SetReferences(UIStationReferences references) {
    references_ = std::move(references);
}

// Differs from the typed overload only in the pick: any component derived from MainUIBase is
// accepted, so the key need not match a type known to the caller.
engine::Task<MainUIBase*> UIStation::CallMainUI(std::string key) {
    return CallMainUI(std::move(key), [](engine::GameObject& clone) -> MainUIBase* {
        return clone.GetComponent<MainUIBase>();
    });
}

engine::Task<PopupUIBase*> UIStation::CallPopup(std::string key) {
    return CallPopup(std::move(key), [](engine::GameObject& clone) -> PopupUIBase* {
        return clone.GetComponent<PopupUIBase>();
    });
}

engine::Task<MainUIBase*> UIStation::CallMainUI(std::string key, MainUIPick pick) {
    return RunCallMainUI(std::move(key), std::move(pick)).BindTo(Lifetime());
}

engine::Task<PopupUIBase*> UIStation::CallPopup(std::string key, PopupPick pick) {
    return RunCallPopup(std::move(key), std::move(pick)).BindTo(Lifetime());
}

engine::Task<MainUIBase*> UIStation::RunCallMainUI(std::string key, MainUIPick pick) {
    if (MainUIBase* pooled = FindMainUI(key))
        co_return pooled;
    engine::GameObject* clone =
        co_await ResourceStation::LoadObject(eBundle::MainUI, key, CloneOption(RectTransformPopupShow()));
    MainUIBase* screen = nullptr;
    if (clone != nullptr)
        screen = pick(*clone);
    // Reached both when no clone came back and when the clone lacks the wanted component. The
    // exception reaches only whoever awaits the task, so the log line is written first.
    if (screen == nullptr) {
        engine::Log::Error("UIStation: template MainUI/" + key + " has no component " + key);
        throw std::runtime_error("MainUI template " + key + " has no component " + key);
    }
    // The screen joins the pool only after Init has finished. Until then FindMainUI still returns
    // null for it, and if Init throws nothing is pooled, so the next request starts over with a
    // new clone.
    co_await screen->Init(*this);
    AddToPool(MainUI_Pool, mainUIOrder_, key, *screen);
    co_return screen;
}

engine::Task<PopupUIBase*> UIStation::RunCallPopup(std::string key, PopupPick pick) {
    if (PopupUIBase* pooled = FindPopup(key))
        co_return pooled;
    engine::GameObject* clone =
        co_await ResourceStation::LoadObject(eBundle::PopupUI, key, CloneOption(RectTransformPopupShow()));
    PopupUIBase* popup = nullptr;
    if (clone != nullptr)
        popup = pick(*clone);
    if (popup == nullptr) {
        engine::Log::Error("UIStation: template PopupUI/" + key + " has no component " + key);
        throw std::runtime_error("PopupUI template " + key + " has no component " + key);
    }
    // As with screens, pooling comes after Init, so IsPopupShow and the back key do not see a
    // popup that is still initialising.
    co_await popup->Init(*this);
    AddToPool(Popup_Pool, popupOrder_, key, *popup);
    co_return popup;
}

bool UIStation::HasMainUITemplate(std::string_view key) {
    return engine::Templates::Has(BundleName(eBundle::MainUI), key);
}

bool UIStation::HasPopupTemplate(std::string_view key) {
    return engine::Templates::Has(BundleName(eBundle::PopupUI), key);
}

MainUIBase* UIStation::FindMainUI(std::string_view key) const {
    return FindIn<MainUIBase>(MainUI_Pool, key);
}

PopupUIBase* UIStation::FindPopup(std::string_view key) const {
    return FindIn<PopupUIBase>(Popup_Pool, key);
}

bool UIStation::IsPopupShow(std::string_view key) const {
    const PopupUIBase* popup = FindPopup(key);
    return popup != nullptr && popup->IsShowOrWait();
}

// Differs from IsPopupShow at both ends: a temporarily hidden popup counts here, while one that is
// only waiting does not.
bool UIStation::IsPopupShowOrTempHide(std::string_view key) const {
    const PopupUIBase* popup = FindPopup(key);
    return popup != nullptr && (popup->IsShow() || popup->IsTempHide());
}

bool UIStation::IsAnyPopupShow() const {
    return std::any_of(Popup_Pool.begin(), Popup_Pool.end(), [](const auto& entry) {
        const PopupUIBase* popup = entry.second.Get();
        return popup != nullptr && popup->IsShowOrWait();
    });
}

bool UIStation::IsAnyFullScreenMainUIShow() const {
    return std::any_of(MainUI_Pool.begin(), MainUI_Pool.end(), [](const auto& entry) {
        const MainUIBase* screen = entry.second.Get();
        return screen != nullptr && screen->IsShow() && screen->IsFullScreenUI();
    });
}

void UIStation::HideAllPopup_NoCallBack() {
    // By index: a close may create popups, which join the end of the order.
    for (size_t i = 0; i < popupOrder_.size(); ++i) {
        // Looked up by key on each turn, since closing one popup may destroy another; a destroyed
        // one reads as null and is passed over.
        PopupUIBase* popup = FindPopup(popupOrder_[i]);
        if (popup != nullptr && (popup->IsShow() || popup->IsTempHide()))
            popup->Hide_NoCallBack();
    }
}

// Every shown screen gets the back key, in creation order, unlike popups, where only the topmost
// does. The loop goes by index because EscapeDo may lead to a new screen being pooled, which would
// invalidate iterators into the key list.
void UIStation::DoEscape_MainUI() {
    for (size_t i = 0; i < mainUIOrder_.size(); ++i) {
        MainUIBase* screen = FindMainUI(mainUIOrder_[i]);
        if (screen != nullptr && screen->IsShow())
            screen->EscapeDo();
    }
}

// The highest sibling index wins, as later siblings draw over earlier ones; this ranks popups
// correctly only while they share a parent. With shown popups at indices 0, 3 and 1, the one at 3
// is returned. Starting from -1 lets a lone popup at index 0 win. Waiting and temporarily hidden
// popups are ignored.
PopupUIBase* UIStation::TopShownPopup() const {
    PopupUIBase* top = nullptr;
    int topIndex = -1;
    for (const auto& [key, ref] : Popup_Pool) {
        PopupUIBase* popup = ref.Get();
        if (popup == nullptr || !popup->IsShow())
            continue;
        const int index = popup->GetGameObject().SiblingIndex();
        if (index > topIndex) {
            topIndex = index;
            top = popup;
        }
    }
    return top;
}

void UIStation::DoEscapre_Popup() {
    if (PopupUIBase* top = TopShownPopup())
        top->EscapeDo();
}

// A popup holds at most one place: queuing it again changes neither its position nor its first
// handler and arguments. With an empty queue, adding A runs A's handler at once; adding B then
// only stores B's, which runs when A is removed.
void UIStation::AddPopupLine(PopupUIBase& popup, Popup_LineEvent::Handler handler,
                             std::vector<std::any> arguments) {
    auto queued =
        std::find_if(Popup_Line.begin(), Popup_Line.end(),
                     [&popup](const engine::ObjRef<PopupUIBase>& entry) { return entry.Get() == &popup; });
    if (queued != Popup_Line.end())
        return;
    Popup_Line.emplace_back(popup);
    // Handlers are keyed by address, so one left under the same address by a destroyed popup must
    // be overwritten; a plain insert would keep the old one.
    Popup_LineEvents.insert_or_assign(&popup, Popup_LineEvent(std::move(handler), std::move(arguments)));
    if (Popup_Line.front().Get() == &popup)
        InvokeLineHead();
}

void UIStation::RemovePopupLine(PopupUIBase& popup) {
    // Only the closed popup's own entry leaves the queue, and the head is invoked only when it changed:
    // a close of a popup that is not queued, or that waits behind the head, does not re-show the head.
    const PopupUIBase* headBefore = Popup_Line.empty() ? nullptr : Popup_Line.front().Get();
    auto queued =
        std::find_if(Popup_Line.begin(), Popup_Line.end(),
                     [&popup](const engine::ObjRef<PopupUIBase>& entry) { return entry.Get() == &popup; });
    if (queued == Popup_Line.end())
        return;
    Popup_Line.erase(queued);
    Popup_LineEvents.erase(&popup);
    // Popups destroyed while queued can never take their turn.
    while (!Popup_Line.empty() && !Popup_Line.front()) {
        Popup_Line.pop_front();
    }
    // Comes last, so a handler that adds or removes popups finds the queue already settled. From
    // A, B, C, removing B leaves A at the head and runs nothing; removing A next runs C's handler.
    if (!Popup_Line.empty() && Popup_Line.front().Get() != headBefore)
        InvokeLineHead();
}

// The queue must not be empty, since front() on an empty deque is undefined. Both callers make
// sure of that first.
void UIStation::InvokeLineHead() {
    const PopupUIBase* head = Popup_Line.front().Get();
    auto found = Popup_LineEvents.find(head);
    if (found == Popup_LineEvents.end()) {
        engine::Log::Warning("UIStation: the popup at the head of the queue has no handler");
        return;
    }
    // A copy: the handler may change the queue.
    Popup_LineEvent event = found->second;
    // A popup queued with an empty handler runs nothing but still keeps its place at the head
    // until RemovePopupLine is called for it.
    if (event.LineEvent)
        event.LineEvent(event.EventValue);
}

void UIStation::UpdateDPI(const DpiValue& value, bool /*sameAsSafeArea*/) {
    if (auto* scaler = CanvasScalerMain())
        scaler->SetReferenceResolution(value.Resolutions);
    if (auto* scaler = CanvasScalerPopup())
        scaler->SetReferenceResolution(value.Resolutions);
    // The top layer keeps the same units, so effects placed there line up with the layers below.
    if (engine::RectTransform* top = RectTransformTop()) {
        if (auto* scaler = top->GetGameObject().GetComponent<engine::ui::CanvasScaler>())
            scaler->SetReferenceResolution(value.Resolutions);
    }
}

// The viewport runs from 0 to 1 across the camera's view, so the offset from the pivot is scaled
// by the canvas size. On a canvas 1920 wide with pivot 0.5, a viewport x of 0.75 gives 0.25 * 2 *
// 960 = 480.
engine::Vector2 UIStation::WorldToUI(const engine::RectTransform& canvas, engine::Vector3 worldPosition) {
    engine::Camera* camera = MainCameraOrWarn();
    if (camera == nullptr)
        return {};
    const engine::Vector3 viewport = camera->WorldToViewportPoint(worldPosition);
    const engine::Rect rect = canvas.GetRect();
    const engine::Vector2 pivot = canvas.Pivot();
    return {(viewport.x - pivot.x) * 2.0f * (rect.width * 0.5f),
            (viewport.y - pivot.y) * 2.0f * (rect.height * 0.5f)};
}

engine::Vector3 UIStation::UIToWorld(const engine::RectTransform& canvas, engine::Vector3 canvasPosition) {
    engine::Camera* camera = MainCameraOrWarn();
    if (camera == nullptr)
        return {};
    const engine::Rect rect = canvas.GetRect();
    const float halfWidth = rect.width * 0.5f;
    const float halfHeight = rect.height * 0.5f;
    // A canvas with no width or height would make the divisions below yield infinity or NaN, so
    // the position reads as zero instead.
    if (halfWidth == 0.0f || halfHeight == 0.0f)
        return {};
    // Maps -halfWidth..halfWidth to 0..1: at width 1920, x = 480 gives (0.5 + 1) * 0.5 = 0.75. The
    // z is passed through unscaled as the depth for the unprojection.
    const engine::Vector3 viewport{((canvasPosition.x / halfWidth) + 1.0f) * 0.5f,
                                   ((canvasPosition.y / halfHeight) + 1.0f) * 0.5f, canvasPosition.z};
    const engine::CameraView view = camera->View();
    // The camera may draw to only part of the screen, so its viewport's origin is added: with x =
    // 100 and width 800, 0.75 becomes 700.
    const engine::Vector3 screen{view.viewport.x + viewport.x * view.viewport.width,
                                 view.viewport.y + viewport.y * view.viewport.height, viewport.z};
    return engine::CameraMath::ScreenToWorldPoint(view, screen);
}

// Destroyed screens are left out though their keys stay in the list, so no returned pointer is
// null and the result may be shorter than the list.
std::vector<MainUIBase*> UIStation::MainUIs() const {
    std::vector<MainUIBase*> screens;
    for (const std::string& key : mainUIOrder_) {
        if (MainUIBase* screen = FindMainUI(key))
            screens.push_back(screen);
    }
    return screens;
}

std::vector<PopupUIBase*> UIStation::Popups() const {
    std::vector<PopupUIBase*> popups;
    for (const std::string& key : popupOrder_) {
        if (PopupUIBase* popup = FindPopup(key))
            popups.push_back(popup);
    }
    return popups;
}

void UIStation::Start() {
    if (ExistingInstance() == nullptr)
        SetInstance(this);
    DpiSystem::SetDPI();
    DpiSystem::Instance().Register(*this);
    DontDestroyManager::AddToDontDestroyList(GetGameObject());
}

void UIStation::Update() {
    if (!engine::Input::BackPressed())
        return;
    // Screens go first, and the top popup is looked up only afterwards, so any popup a screen
    // opens or closes at once in EscapeDo already counts in that choice.
    DoEscape_MainUI();
    DoEscapre_Popup();
}

void UIStation::OnDestroy() {
    // Only at shutdown or in tests: the observer list must not keep a dead station.
    if (DpiSystem::HasInstance())
        DpiSystem::Instance().UnRegister(*this);
}
