#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"

// The one-button message: a title, a text and a close button; a callback when the player closes it.
// The callback runs once per Show, at the start of the closing, and not at all when the popup is
// closed without callbacks (Hide_NoCallBack, UIStation::HideAllPopup_NoCallBack). A message asked for
// while another is open waits for it to close and then shows with its own callback (the same message
// again shows once and runs both callbacks); a close without callbacks drops the waiting ones too.
class PopupUI_Message : public PopupUIBase {
public:
    engine::ObjRef<engine::ui::Text> TextTitle;
    engine::ObjRef<engine::ui::Text> TextContent;
    engine::ObjRef<engine::ui::Button> ButtonX;
    std::function<void()> MessageCallBack;

    // Opens, then fills in; an empty title becomes the "UI" text "Notice". While another message is
    // open (opening, shown or set aside) this one waits behind it.
    void Show(const std::string& title, const std::string& content, std::function<void()> messageCallBack);
    // How many messages wait behind the open one.
    size_t Waiting() const { return waiting_.size(); }
    using PopupUIBase::Show;

    // The close button and the back key: only while shown.
    void ClickX();
    void EscapeDo() override;
    // The base closing, then at once the stored callback (once).
    void Hide() override;

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    struct Entry {
        std::string title;
        std::string content;
        std::function<void()> callback;
    };
    bool IsOpen() const;
    void Open(Entry entry);
    void Wait(Entry entry);

    engine::ScopedConnection clickX_;
    std::deque<Entry> waiting_;
};
