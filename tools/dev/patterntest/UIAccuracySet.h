#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class CheckArea_Word;

namespace YuxMusicGameEditor {

// The judgement-window tuning panel of the chart test scene: four word-note and four falling-note
// windows (Perfect+, Perfect, Great, Good; half-widths in seconds, early and late alike) typed into
// eight inputs, applied to the stage's hit area and kept on the device under "AccuracyValue0..3" and
// "FallAccuracyValue0..3" (read by this panel only). Apply parses all eight or changes nothing.
class UIAccuracySet : public engine::Behaviour {
public:
    static constexpr std::array<float, 4> WordDefaults{0.06f, 0.10f, 0.15f, 0.20f};
    static constexpr std::array<float, 4> FallDefaults{0.04f, 0.06f, 0.10f, 0.15f};
    static constexpr const char* WordKey = "AccuracyValue";
    static constexpr const char* FallKey = "FallAccuracyValue";
    // Texts (DevTools): shown while the inputs are not applied yet, and after apply and restore.
    static constexpr const char* DefTip = "Accuracy_DefTip";
    static constexpr const char* ParseErrorTip = "Accuracy_ParseError";
    static constexpr const char* SavedTip = "Accuracy_Saved";
    static constexpr const char* RecoveredTip = "Accuracy_Recovered";

    engine::ObjRef<::CheckArea_Word> CheckArea_Word;
    std::array<engine::ObjRef<engine::ui::InputField>, 4> AccuracyInputFields;
    std::array<engine::ObjRef<engine::ui::InputField>, 4> FallAccuracyInputFields;
    std::array<float, 4> AccuracyValue{};
    std::array<float, 4> FallAccuracyValue{};
    engine::ObjRef<engine::ui::Button> ButtonSet;
    engine::ObjRef<engine::ui::Button> ButtonRecover;
    engine::ObjRef<engine::ui::Text> TextTip;

    // The key of a window: "AccuracyValue2", "FallAccuracyValue0".
    static std::string KeyOf(bool falling, int index);

    // Parses the eight inputs; all or nothing: applies and stores them, or shows the parse error.
    void SetAccuracy();
    void RecoverAccuracy();
    // Applies both arrays to the hit area and stores them.
    void SaveSet();
    // The defaults into the arrays and the inputs (nothing applied or stored).
    void InitSet();
    // The arrays into the inputs.
    void UISet();
    // The stored windows (or the defaults) into the arrays and the inputs, applied to the hit area.
    void StartSet();

protected:
    void Start() override;

private:
    void Tip(const char* key);

    std::vector<engine::ScopedConnection> connections_;
};

}  // namespace YuxMusicGameEditor
