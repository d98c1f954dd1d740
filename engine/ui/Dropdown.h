#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// A choice among text options. A click opens a list of the options under the dropdown, or over it
// where the root canvas has no room below (over a full-screen blocker on the root canvas); clicking an option
// picks it and closes the list, clicking the blocker just closes it. The caption text shows the picked
// option.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    const std::vector<std::string>& Options() const { return options_; }
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();
    int Value() const { return value_; }
    // Clamped to the options; raises onValueChanged when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    Event<int>& OnValueChanged() { return onValueChanged_; }
    Text* CaptionText() const { return caption_.Get(); }
    void SetCaptionText(Text* caption);
    float ItemHeight() const { return itemHeight_; }
    void SetItemHeight(float height) { itemHeight_ = height; }
    // The open list's height; 0 (the default) gives each option ItemHeight. With a height set the
    // options share it evenly and their text is sized to fit a row.
    float ListHeight() const { return listHeight_; }
    void SetListHeight(float height) { listHeight_ = height; }

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.Get() != nullptr; }
    // The open list's item objects (empty when closed).
    GameObject* ListObject() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& event) override;
    // An item of the open list was clicked.
    void PickFromList(int index);

protected:
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void RefreshCaption();

    std::vector<std::string> options_;
    int value_ = 0;
    float itemHeight_ = 40.0f;
    float listHeight_ = 0.0f;
    Event<int> onValueChanged_;
    ObjRef<Text> caption_;
    ObjRef<GameObject> list_;
    ObjRef<GameObject> blocker_;
};

}  // namespace engine::ui
