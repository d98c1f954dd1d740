#include "ui/ads/PopupUI_RewardedVideo.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "ui/popups/PopupLayout.h"

namespace {

std::string UI(const char* key, std::vector<std::string> args = {}) {
    return LocalizationManager::GetTranslation(LocalizationTable::UI, key, args);
}

}  // namespace

void PopupUI_RewardedVideo::Play(double seconds, std::function<void(bool watched)> ended) {
    // A new video while one plays ends the old one first.
    if (std::function<void(bool)> previous = std::exchange(ended_, nullptr))
        previous(false);
    PopupUIBase::Show();
    // Zero, a negative length or NaN falls back to DefaultSeconds, which also keeps the division
    // in Update away from zero.
    seconds_ = seconds > 0.0 ? seconds : DefaultSeconds;
    elapsed_ = 0.0;
    // No real countdown value is negative, so -1 makes the ShowRemain call below write the label
    // even if the last video stopped on the same number.
    shownSecond_ = -1;
    ended_ = std::move(ended);
    if (TextTitle)
        TextTitle->SetText(UI("AdsStandInTitle"));
    if (ImageProgress)
        ImageProgress->SetFillAmount(0.0f);
    ShowRemain();
}

void PopupUI_RewardedVideo::Update() {
    if (!ended_ || !IsShowOrWait())
        return;
    // Unscaled time keeps the video running when the game's time scale is slowed or zero.
    elapsed_ += engine::Time::UnscaledDeltaTime();
    if (ImageProgress)
        ImageProgress->SetFillAmount(static_cast<float>(std::min(1.0, elapsed_ / seconds_)));
    if (elapsed_ >= seconds_) {
        // Leaves before ShowRemain, so the countdown never shows 0; the last number seen is 1.
        End(true);
        return;
    }
    ShowRemain();
}

// Rounds the time left up to whole seconds and writes the label only when that number changes,
// which saves a translation lookup on most frames. With 5 seconds and 1.2 elapsed, 3.8 are left
// and the label shows 4; it turns to 3 once 2.0 have elapsed.
void PopupUI_RewardedVideo::ShowRemain() {
    const int remain = static_cast<int>(std::ceil(std::max(0.0, seconds_ - elapsed_)));
    if (remain == shownSecond_ || !TextRemain)
        return;
    shownSecond_ = remain;
    TextRemain->SetText(UI("AdsStandInRemain", {std::to_string(remain)}));
}

// Also serves the back key through EscapeDo. Outside the shown state it neither plays the sound
// nor reports anything.
void PopupUI_RewardedVideo::ClickX() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    End(false);
}

void PopupUI_RewardedVideo::EscapeDo() {
    ClickX();
}

// The callback is taken out of ended_ before anything else, so a nested or repeated close finds it
// empty and cannot report again. It runs last, when the popup is already hidden, and may therefore
// call Play for another video.
void PopupUI_RewardedVideo::End(bool watched) {
    std::function<void(bool)> ended = std::exchange(ended_, nullptr);
    // Qualified on purpose: a plain Hide() would reach the override below, which calls End again.
    PopupUIBase::Hide();
    if (ended)
        ended(watched);
}

// Closing from outside counts as an early close. With no video playing ended_ is empty, so this
// just hides the popup.
void PopupUI_RewardedVideo::Hide() {
    End(false);
}

void PopupUI_RewardedVideo::Awake() {
    // The handler captures this, so the connection is bound to the popup's lifetime and also held
    // in clickX_.
    if (ButtonX)
        clickX_ = ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime());
}

void PopupUI_RewardedVideo::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_RewardedVideo", [](engine::GameObject& root) {
            PopupLayout::Stretch(root);
            PopupLayout::Backdrop(root, {0.0f, 0.0f, 0.0f, 0.85f});
            const engine::Vector2 size{1200.0f, 760.0f};
            engine::GameObject& group = PopupLayout::PopupGroup(root, size);
            auto& title = PopupLayout::Label(group, "TextTitle", {0.0f, 310.0f}, {900.0f, 70.0f}, 46,
                                             PopupLayout::TitleColor);
            // The video's screen: a night sky over a sea, a sun going down and the play badge.
            engine::GameObject& screen = PopupLayout::Box(group, "ImageScreen", {0.0f, 30.0f},
                                                          {1040.0f, 440.0f}, {0.10f, 0.13f, 0.30f, 1.0f})
                                             .GetGameObject();
            // Six sky bands from the night above to the glow over the horizon.
            for (int i = 0; i < 6; ++i) {
                // Each step adds red and green and takes away blue. The last band, i = 5, has glow
                // 0.4 and so the colour 0.86, 0.44, 0.24.
                const float glow = 0.08f * static_cast<float>(i);
                // Bands 50 high, centred from 195 down to -55, fill the screen from its top edge
                // at 220 to -80, exactly where the sea begins.
                PopupLayout::Box(screen, "ImageSky" + std::to_string(i), {0.0f, 195.0f - 50.0f * i},
                                 {1040.0f, 50.0f},
                                 {0.22f + glow * 1.6f, 0.16f + glow * 0.7f, 0.36f - glow * 0.3f, 1.0f});
            }
            // A round sun half set behind the sea: three crossed boxes make its disc.
            const engine::Vector2 sun[] = {{170.0f, 100.0f}, {140.0f, 140.0f}, {100.0f, 170.0f}};
            for (int i = 0; i < 3; ++i)
                PopupLayout::Box(screen, "ImageSun" + std::to_string(i), {250.0f, -80.0f}, sun[i],
                                 {1.0f, 0.72f, 0.32f, 1.0f});
            // Created after the sun so that it covers the lower half: the sun's centre and the
            // sea's top edge both lie at -80.
            PopupLayout::Box(screen, "ImageSea", {0.0f, -150.0f}, {1040.0f, 140.0f},
                             {0.08f, 0.30f, 0.48f, 1.0f});
            for (int i = 0; i < 3; ++i)
                PopupLayout::Box(screen, "ImageWave" + std::to_string(i),
                                 {-300.0f + 300.0f * i, -120.0f - 25.0f * i}, {180.0f, 8.0f},
                                 {0.55f, 0.80f, 0.95f, 0.9f});
            // The play sign lies on its badge, clear of the sky bands' edges.
            engine::GameObject& badge = PopupLayout::Box(screen, "ImageBadge", {0.0f, 20.0f},
                                                         {150.0f, 150.0f}, {0.0f, 0.0f, 0.0f, 0.55f})
                                            .GetGameObject();
            PopupLayout::Label(badge, "TextPlay", {4.0f, 0.0f}, {140.0f, 150.0f}, 96, engine::Color::White())
                .SetText("\xE2\x96\xB6");
            // The progress bar under the screen.
            PopupLayout::Box(group, "ImageProgressBack", {0.0f, -225.0f}, {1040.0f, 28.0f},
                             {0.05f, 0.06f, 0.10f, 1.0f});
            // Same place and size as the dark bar created before it, so the unfilled part shows
            // that bar.
            auto& progress = PopupLayout::Box(group, "ImageProgress", {0.0f, -225.0f}, {1040.0f, 28.0f},
                                              PopupLayout::AccentColor);
            // The Filled type is what makes the fill amounts set by Play and Update visible as a
            // growing bar.
            progress.SetType(engine::ui::Image::Type::Filled);
            progress.SetFillMethod(engine::FillMethod::Horizontal);
            progress.SetFillOrigin(0);
            progress.SetFillAmount(0.0f);
            auto& remain = PopupLayout::Label(group, "TextRemain", {0.0f, -300.0f}, {900.0f, 60.0f}, 34);
            auto& close = PopupLayout::CloseButton(group, size);
            auto& popup = root.AddComponent<PopupUI_RewardedVideo>();
            popup.TextTitle = title;
            popup.TextRemain = remain;
            popup.ImageProgress = progress;
            popup.ButtonX = close;
        });
}
