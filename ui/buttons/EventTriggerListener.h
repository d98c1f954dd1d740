#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandlers.h"

// Gives any scene object plain function fields for pointer, selection and drag events; each call
// gets the listener's own object. Popups use it on their full-screen blocking layer, the title on
// its picture.
//   EventTriggerListener::Get(layer).onClick += [this](engine::GameObject&) { Close(); };
class EventTriggerListener : public engine::Behaviour,
                             public engine::ui::IPointerClickHandler,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IPointerEnterHandler,
                             public engine::ui::IPointerExitHandler,
                             public engine::ui::IPointerUpHandler,
                             public engine::ui::ISelectHandler,
                             public engine::ui::IBeginDragHandler,
                             public engine::ui::IDragHandler,
                             public engine::ui::IDropHandler,
                             public engine::ui::IEndDragHandler {
public:
    using VoidDelegate = std::function<void(engine::GameObject&)>;

    // The functions of one field, called in the order they were added.
    class DelegateList {
    public:
        DelegateList& operator+=(VoidDelegate call) {
            if (call)
                calls_.push_back(std::move(call));
            return *this;
        }
        void Add(VoidDelegate call) { *this += std::move(call); }
        void Clear() { calls_.clear(); }
        bool Empty() const { return calls_.empty(); }
        int Count() const { return static_cast<int>(calls_.size()); }
        void operator()(engine::GameObject& object) const;

    private:
        std::vector<VoidDelegate> calls_;
    };

    // The listener of `go`, added when it has none.
    static EventTriggerListener& Get(engine::GameObject& go);

    DelegateList onClick;
    DelegateList onDown;
    DelegateList onEnter;
    DelegateList onExit;
    DelegateList onUp;
    DelegateList onSelect;
    // Every frame while the object is the event system's selection.
    DelegateList onUpdateSelect;
    DelegateList onBeginDrag;
    DelegateList onDrag;
    DelegateList onDrop;
    DelegateList onEndDrag;

    // Only a click whose entered object is this object itself: a tap on a child does not count.
    void OnPointerClick(engine::ui::PointerEventData& event) override;
    void OnPointerDown(engine::ui::PointerEventData& event) override;
    void OnPointerEnter(engine::ui::PointerEventData& event) override;
    void OnPointerExit(engine::ui::PointerEventData& event) override;
    void OnPointerUp(engine::ui::PointerEventData& event) override;
    void OnSelect() override;
    void OnBeginDrag(engine::ui::PointerEventData& event) override;
    void OnDrag(engine::ui::PointerEventData& event) override;
    void OnDrop(engine::ui::PointerEventData& event) override;
    void OnEndDrag(engine::ui::PointerEventData& event) override;

protected:
    void Update() override;
};
