/*
 * Shows messages one after another in a single popup. Show turns its arguments into an Entry and
 * either opens it or hands it to Wait, which queues it or merges it with an equal neighbour. Hide
 * drives the queue: it starts the base closing, runs the stored callback and then opens the next
 * entry over the closing that has just begun. A running HideActionRoutine is the mark that the
 * popup is closing and free to be taken over.
 */
#include "ui/popups/PopupUI_Message.h"

#include <utility>

#include "core/assets/eBundle.h"
#include "core/pool/RoutineManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "ui/popups/PopupLayout.h"
#include "ui/popups/PopupTitles.h"

namespace {

// An empty function on either side yields the other one, and two empty ones yield an empty result,
// so the test before the call in Hide still holds. Merging nests: three equal messages with
// callbacks a, b and c run them in that order.
std::function<void()> BothInTurn(std::function<void()> first, std::function<void()> second) {
    if (!first)
        return second;
    if (!second)
        return first;
    return [first = std::move(first), second = std::move(second)] {
        first();
        second();
    };
}

}  // namespace

void PopupUI_Message::Show(const std::string& title, const std::string& content,
                           std::function<void()> messageCallBack) {
    // The title is resolved before any comparison, so an empty title and the translated notice
    // title count as the same message.
    Entry entry{PopupTitles::OrNotice(title), content, std::move(messageCallBack)};
    if (IsOpen())
        Wait(std::move(entry));
    else
        Open(std::move(entry));
}

bool PopupUI_Message::IsOpen() const {
    // A popup that is fading out does not count as open. Hide has already looked at the queue by
    // then, so an entry queued now would lie there until some later Hide.
    return (IsShowOrWait() || IsTempHide()) && !HideActionRoutine.IsRunning();
}

void PopupUI_Message::Wait(Entry entry) {
    // The same message as the one it would wait behind shows once and closes for both.
    const bool sameAsOpen = waiting_.empty() && TextTitle && TextContent &&
                            TextTitle->GetText() == entry.title && TextContent->GetText() == entry.content;
    if (sameAsOpen) {
        MessageCallBack = BothInTurn(std::move(MessageCallBack), std::move(entry.callback));
        return;
    }
    // Just the last entry is compared, which keeps the order of requests: with A open and B
    // waiting, another B merges, while another A is queued and shows again after B.
    if (!waiting_.empty() && waiting_.back().title == entry.title &&
        waiting_.back().content == entry.content) {
        waiting_.back().callback = BothInTurn(std::move(waiting_.back().callback), std::move(entry.callback));
        return;
    }
    waiting_.push_back(std::move(entry));
}

void PopupUI_Message::Open(Entry entry) {
    // A message shown while the previous one fades out takes the popup over: that closing stops here
    // (its callback already ran when it began) and the popup opens again.
    if (HideActionRoutine.IsRunning()) {
        RoutineManager::RemoveRoutine(HideActionRoutine);
        HideActionRoutine.Stop();
        HideActionRoutine = {};
    }
    PopupUIBase::Show();
    if (TextTitle)
        TextTitle->SetText(entry.title);
    if (TextContent)
        TextContent->SetText(entry.content);
    MessageCallBack = std::move(entry.callback);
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
    // Read before the base closing runs, so nothing done there can change the answer.
    const bool withCallback = static_cast<bool>(CloseEvent);
    PopupUIBase::Hide();
    // The member is emptied before the call, so a callback that shows a new message can store its
    // own callback here without losing it, and a repeated Hide finds nothing to run.
    std::function<void()> callback = std::exchange(MessageCallBack, nullptr);
    if (!withCallback) {
        waiting_.clear();
        return;
    }
    // If A closes with B waiting and A's callback shows C, C opens at once because the popup is
    // closing. Open stops HideActionRoutine, the test below fails, and B stays queued until C
    // closes.
    if (callback)
        callback();
    // The next waiting message, unless the callback has shown one already.
    if (!waiting_.empty() && HideActionRoutine.IsRunning()) {
        // Taken off the queue before Open, so the entry is no longer waiting once it is the open
        // message.
        Entry next = std::move(waiting_.front());
        waiting_.pop_front();
        Open(std::move(next));
    }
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
