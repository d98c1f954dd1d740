#include "ui/popups/PopupUI_Message.h"

#include <utility>

#include "core/assets/eBundle.h"
#include "core/pool/RoutineManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "ui/popups/PopupLayout.h"
#include "ui/popups/PopupTitles.h"

void PopupUI_Message::Show(const std::string& title, const std::string& content,
                           std::function<void()> messageCallBack) {
    // A message asked for while the previous one fades out takes the popup over: that closing
    // stops here (its callback already ran when it began) and the popup opens again.
    if (HideActionRoutine.IsRunning()) {
        RoutineManager::RemoveRoutine(HideActionRoutine);
        HideActionRoutine.Stop();
        HideActionRoutine = {};
    }
    PopupUIBase::Show();
    if (TextTitle)
        TextTitle->SetText(PopupTitles::OrNotice(title));
    if (TextContent)
        TextContent->SetText(content);
    MessageCallBack = std::move(messageCallBack);
    // Armed for this showing: a close without callbacks clears CloseEvent before it reaches Hide.
    if (!CloseEvent)
        CloseEvent = [] {};
}

void PopupUI_Message::ClickX() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_Message::EscapeDo() {
    ClickX();
}

void PopupUI_Message::Hide() {
    const bool withCallback = static_cast<bool>(CloseEvent);
    PopupUIBase::Hide();
    std::function<void()> callback = std::exchange(MessageCallBack, nullptr);
    if (withCallback && callback)
        callback();
}

void PopupUI_Message::Awake() {
    if (ButtonX)
        clickX_ = ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime());
}

void PopupUI_Message::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_Message", [](engine::GameObject& root) {
            PopupLayout::Stretch(root);
            PopupLayout::Backdrop(root);
            const engine::Vector2 size{1100.0f, 640.0f};
            engine::GameObject& group = PopupLayout::PopupGroup(root, size);
            auto& title = PopupLayout::Label(group, "TextTitle", {0.0f, 240.0f}, {900.0f, 80.0f}, 52,
                                             PopupLayout::TitleColor);
            auto& content = PopupLayout::Label(group, "TextContent", {0.0f, 10.0f}, {940.0f, 340.0f}, 40);
            auto& close = PopupLayout::CloseButton(group, size);
            auto& popup = root.AddComponent<PopupUI_Message>();
            popup.TextTitle = title;
            popup.TextContent = content;
            popup.ButtonX = close;
        });
}
