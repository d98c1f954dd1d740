/*
 * Edits the nickname and reports on closing whether it changed. Show loads the profile's name into
 * the input, and Confirm checks the length, then the content, and on success stores the name and
 * closes. The popup status guards this path: Confirm, ClickBack and Hide act only while it is
 * shown, and Confirm moves it to waiting during the content check. NameSave sets isChange, which
 * HideEnd later passes to the callback, so saving has to come before closing. The upload runs on
 * its own and does not hold up the closing.
 */
#include "ui/popups/PopupUI_NameEnter.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/Utf8Text.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"
#include "ui/services/UiServices.h"

namespace {

// The search resumes behind the inserted text, so a replacement that itself contains the searched
// character cannot loop forever.
std::string ReplaceAll(std::string text, char from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, 1, to);
    return text;
}

// "\n", "\t", "\r" or "\xNN": how a control character is listed to the player.
std::string Readable(unsigned char c) {
    switch (c) {
        case '\n':
            return "\\n";
        case '\t':
            return "\\t";
        case '\r':
            return "\\r";
        default: {
            // Room for the four characters of a form such as \x1F and the terminator; an unsigned
            // char never needs more than two hex digits.
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(c));
            return buffer;
        }
    }
}

// Works on single bytes of UTF-8: the bytes of a multi-byte character are all 0x80 or above, so
// they never match.
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

}  // namespace

// Matched as plain substrings: a single dot or a lone slash passes, while two dots in a row or a
// slash followed by n does not.
const std::vector<std::string>& PopupUI_NameEnter::InvalidSequences() {
    static const std::vector<std::string> sequences{"{", "}",  "\"", "'", "/n", "/t", "(", ")",
                                                    "$", "..", "?",  ":", ";",  ",",  "#"};
    return sequences;
}

void PopupUI_NameEnter::Show(std::function<void(bool)> onClose) {
    closeCallback = std::move(onClose);
    // Clears isChange and the old error from an earlier showing before the popup opens again.
    InitialSet();
    PopupUIBase::Show();
}

void PopupUI_NameEnter::InitialSet() {
    isChange = false;
    if (ErrorText)
        ErrorText->SetText("");
    // Keeps the stored name even when it is empty and a default is shown instead. Confirming that
    // default untouched then still differs from NameString, so NameSave stores it as a new name.
    NameString = UiServices::Profile()->NickName();
    std::string shown = NameString;
    if (shown.empty())
        shown = LocalizationManager::GetTranslation(LocalizationTable::GameSettings, "DefaultName");
    if (Nickname)
        Nickname->SetText(shown);
}

// One byte outside the ASCII letters and digits lowers the limit for the whole name: "Player1" may
// grow to 12, "Player 1" to 10 because of the space. An empty text gives 12.
int PopupUI_NameEnter::MaxCharactorOf(const std::string& text) {
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!plain)
            return 10;
    }
    return 12;
}

int PopupUI_NameEnter::MaxCharactor() const {
    return MaxCharactorOf(Nickname ? Nickname->GetText() : std::string());
}

void PopupUI_NameEnter::Confirm() {
    // A second tap while the popup opens or closes would store and report again.
    if (!IsShow())
        return;
    const std::string text = Nickname ? Nickname->GetText() : std::string();
    // Counted in UTF-16 units rather than bytes, so an accented letter that takes two bytes in
    // UTF-8 counts once, while a character beyond the basic plane counts twice.
    const int length = static_cast<int>(Utf8Text::Utf16Length(text));
    const int maximum = MaxCharactor();
    // Both ends are allowed. Eleven plain letters pass against 12, but ten letters and a space are
    // also eleven units and fail against 10.
    if (length < MinCharactor || length > maximum) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        std::string message =
            LocalizationManager::GetTranslation(LocalizationTable::GameSettings, "WordLimit");
        // The translated text marks the minimum with # and the maximum with *. The inserted
        // numbers contain neither mark, so the second replacement cannot touch the first one's
        // result.
        message = ReplaceAll(std::move(message), '#', std::to_string(MinCharactor));
        ShowError(ReplaceAll(std::move(message), '*', std::to_string(maximum)));
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // Back, the back button and Hide wait while the check runs.
    SetStatus(eUIStatus::Wait);
    // ContainInvalidText calls back exactly once and before it returns, so the status set above is
    // restored within this same call.
    ContainInvalidText(text, [this](bool found, std::string list) {
        if (found) {
            SoundManager::Instance().PlaySound(eSound::SE_Error);
            ShowError(
                LocalizationManager::GetTranslation(LocalizationTable::GameSettings, "InvalidCharacters") +
                list);
        }
        // Restored before anything else happens: Hide ignores a popup that is not shown, and after
        // an error the player must be able to edit and confirm again.
        SetStatus(eUIStatus::Show);
        if (!found) {
            // Saves first, because closing leads to HideEnd, which reads the isChange set here.
            NameSave();
            Hide();
        }
    });
}

void PopupUI_NameEnter::ShowError(std::string message) {
    if (!ErrorText)
        return;
    ErrorText->GetGameObject().SetActive(true);
    ErrorText->SetText(std::move(message));
}

// The result follows the list and not the text: "a,b?" reports "? , ", since the question mark
// stands earlier in InvalidSequences. Each sequence is reported once however often it occurs.
void PopupUI_NameEnter::ContainInvalidText(const std::string& text,
                                           const std::function<void(bool, std::string)>& callback) {
    std::string found;
    for (const std::string& sequence : InvalidSequences())
        CheckAndReturnInvalidText(text, sequence, [&found](std::string hit) { found += hit + " "; });
    std::string controls;
    for (unsigned char c : text) {
        if (!IsControl(c))
            continue;
        const std::string shown = Readable(c);
        // Lists a control character once, so three line breaks in the name add a single entry.
        if (controls.find(shown + " ") == std::string::npos)
            controls += shown + " ";
    }
    found += controls;
    if (found.empty()) {
        callback(false, std::string());
        return;
    }
    engine::Log::Message(found);
    callback(true, found);
}

void PopupUI_NameEnter::CheckAndReturnInvalidText(const std::string& text, const std::string& sequence,
                                                  const std::function<void(std::string)>& callback) {
    if (text.find(sequence) != std::string::npos)
        callback(sequence);
}

void PopupUI_NameEnter::NameSave() {
    const std::string text = Nickname ? Nickname->GetText() : std::string();
    // An unchanged name is neither stored nor uploaded, and isChange stays false, so the close
    // callback reports no change.
    if (text.empty() || text == NameString)
        return;
    NameString = text;
    std::shared_ptr<IFlowProfile> profile = UiServices::Profile();
    profile->SaveNickName(text);
    isChange = true;
    // The local save is already done here, and a failed upload does not undo it.
    if (profile->CanUpload())
        UploadNickName(text).Forget();
}

// Static and given the name by value, so the coroutine needs nothing from the popup, which may
// close while the request is under way. The shared pointers it holds keep the services alive
// across the waits.
engine::Task<void> PopupUI_NameEnter::UploadNickName(std::string name) {
    std::shared_ptr<IPlayerInfoManager> players = UiServices::PlayerInfoManager();
    engine::Task<ServerAPIResult> upload = players->SetNickName(std::move(name), false);
    const ServerAPIResult result = co_await upload;
    if (result.IsSuccess)
        co_return;
    engine::Log::Error("SetNickName failed: " + std::to_string(result.FailCode));
    engine::Log::Error("SetNickName failed: " + result.FailMessage);
    std::shared_ptr<IMessageCatalogue> messages = UiServices::Messages();
    engine::Task<void> shown = messages->CallFailed(result.FailCode, nullptr);
    co_await shown;
}

void PopupUI_NameEnter::ClickBack() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_NameEnter::EscapeDo() {
    ClickBack();
}

void PopupUI_NameEnter::Hide() {
    if (IsShow())
        PopupUIBase::Hide();
}

// The callback stays stored after the call, and the next Show with a callback replaces it.
void PopupUI_NameEnter::HideEnd() {
    if (closeCallback)
        closeCallback(isChange);
}

void PopupUI_NameEnter::Awake() {
    if (ButtonBack)
        clickBack_ = ButtonBack->OnClick().Connect([this] { ClickBack(); }, Lifetime());
    if (ButtonConfirm)
        clickConfirm_ = ButtonConfirm->OnClick().Connect([this] { Confirm(); }, Lifetime());
}

void PopupUI_NameEnter::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_NameEnter", [](engine::GameObject& root) {
            using L = PopupLayout;
            L::Stretch(root);
            L::Backdrop(root);
            const engine::Vector2 size{1000.0f, 620.0f};
            engine::GameObject& group = L::PopupGroup(root, size);
            auto& title = L::Label(group, "TextTitle", {0.0f, 230.0f}, {800.0f, 80.0f}, 50, L::TitleColor);
            LocalizedText::Attach(title, "UI", "NickNameTitle");
            engine::ui::Image& field =
                L::Box(group, "InputNickname", {0.0f, 60.0f}, {720.0f, 110.0f}, {0.05f, 0.07f, 0.11f, 1.0f});
            auto& input = field.GetGameObject().AddComponent<engine::ui::InputField>();
            input.SetTargetGraphic(&field);
            auto& shown = L::Label(field.GetGameObject(), "Text", {0.0f, 0.0f}, {680.0f, 100.0f}, 46,
                                   L::BodyColor, engine::TextAnchor::MiddleLeft);
            // Has the same box and alignment as the text label, so the hint appears where the
            // typed name will begin.
            auto& placeholder = L::Label(field.GetGameObject(), "Placeholder", {0.0f, 0.0f}, {680.0f, 100.0f},
                                         46, {0.6f, 0.65f, 0.72f, 0.7f}, engine::TextAnchor::MiddleLeft);
            LocalizedText::Attach(placeholder, "UI", "NickNameHint");
            input.SetTextComponent(&shown);
            input.SetPlaceholder(&placeholder);
            auto& error =
                L::Label(group, "ErrorText", {0.0f, -60.0f}, {880.0f, 100.0f}, 34, {1.0f, 0.45f, 0.4f, 1.0f});
            auto& back = L::CaptionButton(group, "ButtonBack", {-200.0f, -210.0f}, {260.0f, 96.0f},
                                          L::CancelColor, "UI", "Cancel");
            auto& confirm = L::CaptionButton(group, "ButtonConfirm", {200.0f, -210.0f}, {260.0f, 96.0f},
                                             L::ConfirmColor, "UI", "Confirm");
            auto& popup = root.AddComponent<PopupUI_NameEnter>();
            popup.Nickname = input;
            popup.ErrorText = error;
            popup.ButtonBack = back;
            popup.ButtonConfirm = confirm;
        });
}
