/*
 * Turns each ready-made message into a title, a body and a callback, and passes them to a popup
 * obtained from UIStation. Most operations end in ShowMessage, which translates both texts from
 * table and key, or in ShowComposedMessage, whose body was already filled with arguments. The two
 * messages that offer a choice open the options window themselves. UIStation::Instance() is used
 * on each of these paths, so the UI root has to be built before a message is requested.
 */
#include "widgets/MessageManager.h"

#include <utility>

#include "core/localization/LocalizationManager.h"
#include "core/services/ServerAPIResult.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "ui/station/UIStation.h"

namespace {

constexpr const char* UI = "UI";
constexpr const char* Account = "Account";

// The text is returned by value, so it does not depend on the strings that named it.
std::string Lookup(const std::string& table, const std::string& key) {
    return LocalizationManager::GetTranslation(std::string_view(table), std::string_view(key));
}

}  // namespace

// The parameters are taken by value because this is a coroutine: after the co_await the caller's
// temporaries may be gone, while the copies in the coroutine frame live on.
engine::Task<void> MessageManager::ShowMessage(Entry title, Entry body, Callback callback) {
    PopupUI_Message* popup = co_await UIStation::Instance().CallPopup<PopupUI_Message>();
    // Looked up after the popup has arrived, so the texts are in the language that is current when
    // the message is shown.
    const std::string titleText = Lookup(title.table, title.key);
    const std::string bodyText = Lookup(body.table, body.key);
    popup->Show(titleText, bodyText, std::move(callback));
}

// For bodies with placeholders: the caller translates and fills the body first, and only the title
// is looked up here.
engine::Task<void> MessageManager::ShowComposedMessage(Entry title, std::string body, Callback callback) {
    PopupUI_Message* popup = co_await UIStation::Instance().CallPopup<PopupUI_Message>();
    popup->Show(Lookup(title.table, title.key), body, std::move(callback));
}

// Not coroutines themselves: they only compose what the popup coroutines take.
engine::Task<void> MessageManager::ShowIslandMessage(const std::string& bodyKey, int mapID) {
    // The island's name is itself a translated entry. For mapID 3 the key is "Clan3" in the
    // "Character" table, and the text found there replaces {0} in the body.
    const std::string island = Lookup("Character", "Clan" + std::to_string(mapID));
    std::string body = LocalizationManager::GetTranslation(std::string_view(UI), bodyKey, {island});
    return ShowComposedMessage({UI, "MessageTitle"}, std::move(body), nullptr);
}

// The key is the only thing that differs between these refusals. They have no close callback; an
// operation that needs one calls ShowMessage directly.
engine::Task<void> MessageManager::PlainRefusal(const std::string& key) {
    return ShowMessage({UI, "MessageTitle"}, {UI, key}, nullptr);
}

// ---- plain refusals

engine::Task<void> MessageManager::Error_StorageFull() {
    return PlainRefusal("Error_StorageFull");
}
engine::Task<void> MessageManager::Error_StorageFull(Callback closed) {
    return ShowMessage({UI, "MessageTitle"}, {UI, "Error_StorageFull"}, std::move(closed));
}
engine::Task<void> MessageManager::Error_ProductListFull() {
    return PlainRefusal("Error_ProductListFull");
}
engine::Task<void> MessageManager::Error_GemNotEnough() {
    return PlainRefusal("Error_GemNotEnough");
}
engine::Task<void> MessageManager::Error_WhiteGemNotEnough() {
    return PlainRefusal("Error_WhiteGemNotEnough");
}
engine::Task<void> MessageManager::Error_MusicCoinNotEnough() {
    return PlainRefusal("Error_MusicCoinNotEnough");
}
engine::Task<void> MessageManager::Error_MoneyNotEnough() {
    return PlainRefusal("Error_MoneyNotEnough");
}
engine::Task<void> MessageManager::Error_SkipTicketNotEnough() {
    return PlainRefusal("Error_SkipTicketNotEnough");
}
engine::Task<void> MessageManager::Error_MoonstoneNotEnough() {
    return PlainRefusal("Error_MoonstoneNotEnough");
}
engine::Task<void> MessageManager::Error_PurchaseFail() {
    return PlainRefusal("Error_PurchaseFail");
}
engine::Task<void> MessageManager::Error_NoCharacterAssign() {
    return PlainRefusal("Error_NoCharacterAssign");
}
engine::Task<void> MessageManager::Error_BuildingMaking() {
    return PlainRefusal("Error_BuildingMaking");
}
engine::Task<void> MessageManager::Error_StaminaNotEnough() {
    return PlainRefusal("Error_StaminaNotEnough");
}
engine::Task<void> MessageManager::Error_ReadyUseItemNotEnough() {
    return PlainRefusal("Error_ReadyUseItemNotEnough");
}
engine::Task<void> MessageManager::Error_FestivalStillWorking() {
    return PlainRefusal("Error_FestivalStillWorking");
}
engine::Task<void> MessageManager::Error_ItemNotEnough() {
    return PlainRefusal("Error_ItemNotEnough");
}
engine::Task<void> MessageManager::Error_WorkingLaterEquipage() {
    return PlainRefusal("Error_WorkingLaterEquipage");
}
engine::Task<void> MessageManager::Error_HasCharacterEquipage() {
    return PlainRefusal("Error_HasCharacterEquipage");
}
engine::Task<void> MessageManager::Error_HasFestivalChallenge() {
    return PlainRefusal("Error_HasFestivalChallenge");
}
engine::Task<void> MessageManager::Error_BuildingUpgrading() {
    return PlainRefusal("Error_BuildingUpgrading");
}
engine::Task<void> MessageManager::Error_EquipageTimeNotEnd() {
    return PlainRefusal("Error_EquipageTimeNotEnd");
}

// ---- the other messages

engine::Task<void> MessageManager::Error_IslandNotUnlock(int mapID) {
    return ShowIslandMessage("Error_IslandNotUnlock", mapID);
}

engine::Task<void> MessageManager::IslandUnlocked(int mapID) {
    return ShowIslandMessage("IslandUnlocked", mapID);
}

engine::Task<void> MessageManager::Tips_GuestLogin(AuthCallback guestLoginCallBack) {
    // Adapts the popup's close callback, which has no argument, to one that expects an AuthResult.
    // The check inside lets an empty guest callback pass: the popup then closes without calling
    // anything, where invoking an empty std::function would throw.
    Callback onClose = [guestLoginCallBack = std::move(guestLoginCallBack)] {
        if (guestLoginCallBack)
            guestLoginCallBack(AuthResult{true, 0, {}});
    };
    return ShowMessage({UI, "MessageTitle"}, {Account, "GuestTips"}, std::move(onClose));
}

// Calls ShowMessage directly because PlainRefusal reads its body from the "UI" table, and this
// entry is in "Account".
engine::Task<void> MessageManager::Error_NotLoginAccount() {
    return ShowMessage({UI, "MessageTitle"}, {Account, "Error_NotLoginAccount"}, nullptr);
}

engine::Task<void> MessageManager::Error_NotConnected() {
    return ShowMessage({UI, "MessageTitle"}, {Account, "NotConnected"}, nullptr);
}

engine::Task<void> MessageManager::Error_PoorConnection(Callback callback) {
    return ShowMessage({UI, "MessageTitle"}, {Account, "PoorConnection"}, std::move(callback));
}

engine::Task<void> MessageManager::Error_CallFailed(int failCode, Callback callback) {
    // The specific causes are tested first, and whatever code matches neither is reported as a
    // poor connection. Exactly one branch takes the callback, so moving it in each of them is
    // fine.
    if (ServerAPIResult::IsRuleRefusal(failCode))
        return ShowMessage({UI, "Notice"}, {UI, "Error_ServerRefused"}, std::move(callback));
    if (failCode == ServerAPIResult::UnreadableReplyCode)
        return ShowMessage({UI, "Notice"}, {UI, "Error_UnreadableReply"}, std::move(callback));
    return Error_PoorConnection(std::move(callback));
}

engine::Task<void> MessageManager::Error_DataTransmissionFailed(ChoiceCallback callback) {
    PopupUI_OptionsWindow* popup = co_await UIStation::Instance().CallPopup<PopupUI_OptionsWindow>();
    std::function<void(int32_t)> onChoice;
    // An empty callback must leave onChoice empty. Wrapping it anyway would give the window a
    // function that looks callable but throws std::bad_function_call when a choice is made.
    if (callback)
        onChoice = [callback = std::move(callback)](int32_t choice) { callback(choice); };
    // No button keys are passed, so the window uses the defaults of Show, unlike
    // Error_SaveAtQuitFailed.
    popup->Show(Lookup(UI, "MessageTitle"), Lookup(Account, "DataTransmissionFailed"), std::move(onChoice));
}

engine::Task<void> MessageManager::Error_ConflictRequest(Callback callback) {
    return ShowMessage({UI, "MessageTitle"}, {Account, "ConflictRequest"}, std::move(callback));
}

// Forget() gives up the task, so the caller has nothing to await and learns of the closing only
// through the callback.
void MessageManager::AccountDeleteInfo(Callback callback) {
    ShowMessage({Account, "AccountDeletionTitle"}, {Account, "AccountDeleteInfo"}, std::move(callback))
        .Forget();
}

engine::Task<void> MessageManager::Error_AuthError(int authErrorCode) {
    // The code becomes part of the key: 7 looks up "Error_7" in the "AuthError" table.
    return ShowMessage({UI, "MessageTitle"}, {"AuthError", "Error_" + std::to_string(authErrorCode)},
                       nullptr);
}

void MessageManager::NoticeMessage(const std::string& key, Callback callback) {
    ShowMessage({UI, "Notice"}, {UI, key}, std::move(callback)).Forget();
}

void MessageManager::NoticeMessage(const std::string& table, const std::string& key, Callback callback) {
    ShowMessage({UI, "Notice"}, {table, key}, std::move(callback)).Forget();
}

void MessageManager::NoticeMessage(LocalizationTable table, const std::string& key, Callback callback) {
    // Entry owns its strings, so the table's name is copied into one before the coroutine takes
    // it.
    ShowMessage({UI, "Notice"}, {std::string(LocalizationTableName(table)), key}, std::move(callback))
        .Forget();
}

void MessageManager::NoticeMessage(LocalizationTable table, const std::string& key,
                                   const std::vector<std::string>& arguments, Callback callback) {
    // The arguments are used up here, before the coroutine is called, so the caller's vector need
    // not outlive this call.
    std::string body = LocalizationManager::GetTranslation(table, key, arguments);
    ShowComposedMessage({UI, "Notice"}, std::move(body), std::move(callback)).Forget();
}

// References are enough here: this is not a coroutine, and both strings are already merged into
// the body when the task is returned.
engine::Task<void> MessageManager::Error_SaveFailed(const std::string& folder, const std::string& reason) {
    std::string body =
        LocalizationManager::GetTranslation(std::string_view(UI), "Error_SaveFailed", {folder, reason});
    return ShowComposedMessage({UI, "Notice"}, std::move(body), nullptr);
}

// Unlike Error_SaveFailed this is a coroutine that reads folder and reason after its co_await, so
// it must own copies of them.
engine::Task<void> MessageManager::Error_SaveAtQuitFailed(std::string folder, std::string reason,
                                                          ChoiceCallback callback) {
    PopupUI_OptionsWindow* popup = co_await UIStation::Instance().CallPopup<PopupUI_OptionsWindow>();
    std::function<void(int32_t)> onChoice;
    if (callback)
        onChoice = [callback = std::move(callback)](int32_t choice) { callback(choice); };
    // The two keys name the buttons in the order confirm, then close: trying again yields 1 and
    // quitting anyway yields 0.
    popup->Show(
        Lookup(UI, "Notice"),
        LocalizationManager::GetTranslation(std::string_view(UI), "Error_SaveAtQuitFailed", {folder, reason}),
        std::move(onChoice), "SaveAtQuit_TryAgain", "SaveAtQuit_QuitAnyway");
}

void MessageManager::GameUpdateInfo(Callback callback) {
    ShowMessage({UI, "MessageTitle"}, {"Com", "UpdateReminder"}, std::move(callback)).Forget();
}

void MessageManager::Error_NotOpenContent(Callback callback) {
    ShowMessage({UI, "MessageTitle"}, {UI, "Error_NotOpenContent"}, std::move(callback)).Forget();
}

engine::Task<void> MessageManager::Error_IAP_ResendEnd() {
    return ShowMessage({UI, "MessageTitle"}, {UI, "IAP_ResendEnd"}, nullptr);
}
