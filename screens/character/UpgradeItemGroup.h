#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/character/GemHoldCounter.h"

class ButtonYux;

// The count of one kind of experience gem to feed: minus and plus (press and hold), a slider from 0
// to the held count, "count/held", and a hint once the preview reaches the top level.
class UpgradeItemGroup : public engine::Behaviour {
public:
    engine::ObjRef<ButtonYux> ImageReduce;
    engine::ObjRef<ButtonYux> ImageAdd;
    engine::ObjRef<engine::ui::Slider> SliderExp;
    engine::ObjRef<engine::ui::Text> TextItemValue;
    engine::ObjRef<engine::GameObject> ObjectLevelMaxTips;
    engine::ObjRef<engine::ui::Image> ImageGem;

    int ItemID = 0;
    int MaxCount = 0;
    std::function<void(int)> OnUseCountChange;
    // True when the page's preview already reaches the top level.
    std::function<bool()> PreviewAtTop;

    static UpgradeItemGroup& Build(engine::GameObject& parent, const char* name, engine::Vector2 position);

    void Init(int itemID);
    void ResetValue();
    int UseCount() const { return useCount_; }
    void SetUseCount(int count);
    void CheckLevelMax(int level);

    void PressReduce();
    void PressAdd();
    void ReleaseReduce() { reduce_.reset(); }
    void ReleaseAdd() { add_.reset(); }
    bool Holding() const { return (add_ && add_->Running()) || (reduce_ && reduce_->Running()); }
    // Advances the hold routines (the frame loop calls it with the frame's time).
    void AdvanceHold(double seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    GemHoldCounter::Hooks Hooks();
    int useCount_ = 0;
    std::optional<GemHoldCounter> add_;
    std::optional<GemHoldCounter> reduce_;
    bool settingSlider_ = false;
    std::vector<engine::ScopedConnection> events_;
};
