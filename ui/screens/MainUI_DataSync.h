#pragma once

#include <string>

#include "engine/core/ObjRef.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/ui/Text.h"
#include "ui/screens/MainUIBase.h"

// The saving / loading overlay: a label that cycles one to three dots every half second while open,
// and shows the completion text for 0.7 s before it fades out.
class MainUI_DataSync : public MainUIBase {
public:
    static constexpr const char* LoadingText = "載入中";
    static constexpr const char* SavingText = "儲存中";
    static constexpr const char* LoadedText = "載入完成";
    static constexpr const char* SavedText = "儲存完成";

    engine::ui::Text* TextSaveLoad() const { return textSaveLoad_.Get(); }
    void SetTextSaveLoad(engine::ui::Text* text) { textSaveLoad_ = text; }

    bool IsLoading = false;
    engine::RoutineHandle SaveLoadRoutine;

    using MainUIBase::ShowAction;
    // Opens the overlay (show, then the default fade-in) and starts the progress text.
    void ShowAction(bool isLoading);
    // Stops the progress text, then the default closing.
    void HideAction() override;
    // The completion text for 0.7 s, then the default fade-out.
    engine::Task<void> Hide_Action() override;

    // Registers the template "MainUI/MainUI_DataSync".
    static void RegisterTemplate();

private:
    void SetLabel(const std::string& text);
    void StopProgressText();

    engine::ObjRef<engine::ui::Text> textSaveLoad_;
};
