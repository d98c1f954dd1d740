#pragma once

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/SingletonMono.h"
#include "core/base/TypeName.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/dpi/IDpiObserver.h"
#include "ui/station/Popup_LineEvent.h"

class MainUIBase;
class PopupUIBase;

// The scene references of the UI root (set by the root's builder).
struct UIStationReferences {
    engine::ObjRef<engine::RectTransform> rectTransformMainUI;
    engine::ObjRef<engine::RectTransform> rectTransformMainUIShow;
    engine::ObjRef<engine::RectTransform> rectTransformMainUIHide;
    engine::ObjRef<engine::ui::CanvasScaler> CanvasScalerMain;
    engine::ObjRef<engine::RectTransform> rectTransformPopup;
    engine::ObjRef<engine::RectTransform> rectTransformPopupShow;
    engine::ObjRef<engine::RectTransform> rectTransformPopupHide;
    engine::ObjRef<engine::ui::CanvasScaler> CanvasScalerPopup;
    engine::ObjRef<engine::RectTransform> rectTransformTop;
    engine::ObjRef<engine::Camera> cameraUI;
};

// The one persistent UI root: the screen and popup layers (each with a shown and a hidden root), a
// top layer and the UI camera. Creates every screen and popup the first time it is asked for, by
// type, and keeps that single instance for the run; routes the back key; keeps the popup queue.
// It only hands out instances: callers show and hide them through their own operations.
class UIStation : public SingletonMono<UIStation>, public IDpiObserver {
public:
    void SetReferences(UIStationReferences references);
    const UIStationReferences& References() const { return references_; }
    engine::RectTransform* RectTransformMainUI() const { return references_.rectTransformMainUI.Get(); }
    engine::RectTransform* RectTransformMainUIShow() const {
        return references_.rectTransformMainUIShow.Get();
    }
    engine::RectTransform* RectTransformMainUIHide() const {
        return references_.rectTransformMainUIHide.Get();
    }
    engine::ui::CanvasScaler* CanvasScalerMain() const { return references_.CanvasScalerMain.Get(); }
    engine::RectTransform* RectTransformPopup() const { return references_.rectTransformPopup.Get(); }
    engine::RectTransform* RectTransformPopupShow() const { return references_.rectTransformPopupShow.Get(); }
    engine::RectTransform* RectTransformPopupHide() const { return references_.rectTransformPopupHide.Get(); }
    engine::ui::CanvasScaler* CanvasScalerPopup() const { return references_.CanvasScalerPopup.Get(); }
    engine::RectTransform* RectTransformTop() const { return references_.rectTransformTop.Get(); }
    engine::Camera* CameraUI() const { return references_.cameraUI.Get(); }

    // The single screen of type T (template "MainUI/<T>"), created and initialised on first request;
    // never shown by this call. Fails (std::runtime_error) when the template is missing or lacks T.
    template <typename T>
    engine::Task<T*> CallMainUI() {
        MainUIBase* screen = co_await CallMainUI(
            TypeFullName<T>(),
            [](engine::GameObject& clone) -> MainUIBase* { return clone.GetComponent<T>(); });
        co_return static_cast<T*>(screen);
    }
    // The same by template name, for screens of subsystems this one cannot name (the clone's first
    // MainUIBase component is taken).
    engine::Task<MainUIBase*> CallMainUI(std::string key);

    template <typename T>
    engine::Task<T*> CallPopup() {
        PopupUIBase* popup = co_await CallPopup(
            TypeFullName<T>(),
            [](engine::GameObject& clone) -> PopupUIBase* { return clone.GetComponent<T>(); });
        co_return static_cast<T*>(popup);
    }
    engine::Task<PopupUIBase*> CallPopup(std::string key);
    // Opens the popup of type T on the station there is and runs show(popup) once it is there, for as
    // long as the station lives; without a station nothing opens and `none` (when given) runs at once.
    template <typename T, typename Show>
    static void OpenPopup(Show show, std::function<void()> none = nullptr) {
        UIStation* station = ExistingInstance();
        if (station == nullptr) {
            if (none)
                none();
            return;
        }
        engine::RunOwned(station->Lifetime(), [station, show = std::move(show)]() -> engine::Task<void> {
            T* popup = co_await station->CallPopup<T>();
            show(*popup);
        }).Forget();
    }

    // The popup of type T from the station there is, once it is there; without a station, null, and
    // `none` (when given) runs at once.
    template <typename T>
    static engine::Task<T*> CallPopupIfStation(const std::function<void()>& none) {
        UIStation* station = ExistingInstance();
        if (station == nullptr) {
            if (none)
                none();
            co_return nullptr;
        }
        T* popup = co_await station->CallPopup<T>();
        co_return popup;
    }

    // Whether a template is registered for the screen or popup (nothing is created).
    static bool HasMainUITemplate(std::string_view key);
    static bool HasPopupTemplate(std::string_view key);

    // The pooled instance, or null; never creates one.
    MainUIBase* FindMainUI(std::string_view key) const;
    PopupUIBase* FindPopup(std::string_view key) const;
    template <typename T>
    T* FindMainUI() const {
        return static_cast<T*>(FindMainUI(TypeFullName<T>()));
    }
    template <typename T>
    T* FindPopup() const {
        return static_cast<T*>(FindPopup(TypeFullName<T>()));
    }

    // Popup T exists and is Wait or Show.
    template <typename T>
    bool IsPopupShow() const {
        return IsPopupShow(TypeFullName<T>());
    }
    bool IsPopupShow(std::string_view key) const;
    // Popup T exists and is Show or TempHide.
    template <typename T>
    bool IsPopupShowOrTempHide() const {
        return IsPopupShowOrTempHide(TypeFullName<T>());
    }
    bool IsPopupShowOrTempHide(std::string_view key) const;
    bool IsAnyPopupShow() const;
    bool IsAnyFullScreenMainUIShow() const;
    // Closes every popup that is Show or TempHide without its close callback.
    void HideAllPopup_NoCallBack();

    // The two back-key steps (run in this order when the back key goes down).
    void DoEscape_MainUI();
    void DoEscapre_Popup();

    // The popup queue.
    void AddPopupLine(PopupUIBase& popup, Popup_LineEvent::Handler handler, std::vector<std::any> arguments);
    // Run at the end of every popup close.
    void RemovePopupLine(PopupUIBase& popup);
    size_t PopupLineCount() const { return Popup_Line.size(); }

    // Sets the reference resolution of both canvas scalers.
    void UpdateDPI(const DpiValue& value, bool sameAsSafeArea) override;

    // Main camera world position to a position on the canvas (pivot-relative), and back.
    static engine::Vector2 WorldToUI(const engine::RectTransform& canvas, engine::Vector3 worldPosition);
    static engine::Vector3 UIToWorld(const engine::RectTransform& canvas, engine::Vector3 canvasPosition);

    // Pooled instances in creation order.
    std::vector<MainUIBase*> MainUIs() const;
    std::vector<PopupUIBase*> Popups() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    using MainUIPick = std::function<MainUIBase*(engine::GameObject&)>;
    using PopupPick = std::function<PopupUIBase*(engine::GameObject&)>;
    engine::Task<MainUIBase*> CallMainUI(std::string key, MainUIPick pick);
    engine::Task<PopupUIBase*> CallPopup(std::string key, PopupPick pick);
    // The requests themselves; bound to the station so they never resume on a destroyed one.
    engine::Task<MainUIBase*> RunCallMainUI(std::string key, MainUIPick pick);
    engine::Task<PopupUIBase*> RunCallPopup(std::string key, PopupPick pick);

    // Lets the pools be searched by string_view without building a string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    template <typename T>
    using Pool = std::unordered_map<std::string, engine::ObjRef<T>, KeyHash, std::equal_to<>>;

    PopupUIBase* TopShownPopup() const;
    void InvokeLineHead();

    UIStationReferences references_;
    // Insertion order is kept by the key lists.
    std::vector<std::string> mainUIOrder_;
    Pool<MainUIBase> MainUI_Pool;
    std::vector<std::string> popupOrder_;
    Pool<PopupUIBase> Popup_Pool;
    std::deque<engine::ObjRef<PopupUIBase>> Popup_Line;
    std::unordered_map<const PopupUIBase*, Popup_LineEvent> Popup_LineEvents;
};
