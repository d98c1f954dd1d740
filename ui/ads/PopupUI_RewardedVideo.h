#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"

// The desktop's stand-in for a rewarded video: a small screen whose bar fills over a few seconds.
// Watched to the end it reports a watched video and closes; its close button or the back key before
// then report an early close, and so does any other closing (a scene change closing every popup).
// Each Play reports exactly once.
class PopupUI_RewardedVideo : public PopupUIBase {
public:
    static constexpr double DefaultSeconds = 5.0;

    engine::ObjRef<engine::ui::Text> TextTitle;
    engine::ObjRef<engine::ui::Text> TextRemain;
    engine::ObjRef<engine::ui::Image> ImageProgress;
    engine::ObjRef<engine::ui::Button> ButtonX;

    // Opens and plays for `seconds` (unscaled time); `ended` hears whether it was watched to the end.
    void Play(double seconds, std::function<void(bool watched)> ended);
    bool Playing() const { return static_cast<bool>(ended_); }
    double Elapsed() const { return elapsed_; }

    void ClickX();
    void EscapeDo() override;
    // An early close when the video still plays.
    void Hide() override;

    static void RegisterTemplate();

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowRemain();
    void End(bool watched);

    std::function<void(bool)> ended_;
    double seconds_ = DefaultSeconds;
    double elapsed_ = 0.0;
    int shownSecond_ = -1;
    engine::ScopedConnection clickX_;
};
