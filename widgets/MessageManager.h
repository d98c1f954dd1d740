#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/localization/LocalizationTable.h"
#include "core/services/AuthResult.h"
#include "engine/tasks/Task.h"

// The catalogue of the system's ready-made messages. Each operation picks the popup (the message
// popup, or the options window in confirm mode for a data-transmission failure), looks the title and
// the body up for the current language and hands over the close callback (null: nothing runs).
// Awaitable operations complete once the popup has been shown, not when the player closes it;
// fire-and-forget ones show the message as soon as the popup exists. No state, no sound.
class MessageManager {
public:
    using Callback = std::function<void()>;
    using AuthCallback = std::function<void(const AuthResult&)>;
    using ChoiceCallback = std::function<void(int)>;

    // Plain refusals: message title, body the "UI" entry of the operation's own name.
    static engine::Task<void> Error_StorageFull();
    // The same; `closed` runs once the player has closed it.
    static engine::Task<void> Error_StorageFull(Callback closed);
    static engine::Task<void> Error_ProductListFull();
    static engine::Task<void> Error_GemNotEnough();
    static engine::Task<void> Error_WhiteGemNotEnough();
    static engine::Task<void> Error_MusicCoinNotEnough();
    static engine::Task<void> Error_MoneyNotEnough();
    static engine::Task<void> Error_SkipTicketNotEnough();
    static engine::Task<void> Error_MoonstoneNotEnough();
    static engine::Task<void> Error_PurchaseFail();
    static engine::Task<void> Error_NoCharacterAssign();
    static engine::Task<void> Error_BuildingMaking();
    static engine::Task<void> Error_StaminaNotEnough();
    static engine::Task<void> Error_ReadyUseItemNotEnough();
    static engine::Task<void> Error_FestivalStillWorking();
    static engine::Task<void> Error_ItemNotEnough();
    static engine::Task<void> Error_WorkingLaterEquipage();
    static engine::Task<void> Error_HasCharacterEquipage();
    static engine::Task<void> Error_HasFestivalChallenge();
    static engine::Task<void> Error_BuildingUpgrading();
    static engine::Task<void> Error_EquipageTimeNotEnd();

    // Island messages: {0} is the island's name ("Character" entry "Clan<mapID>", counted from 1).
    static engine::Task<void> Error_IslandNotUnlock(int mapID);
    static engine::Task<void> IslandUnlocked(int mapID);
    // The guest tip; closing it gives guestLoginCallBack a successful AuthResult.
    static engine::Task<void> Tips_GuestLogin(AuthCallback guestLoginCallBack);
    static engine::Task<void> Error_NotLoginAccount();
    static engine::Task<void> Error_NotConnected();
    static engine::Task<void> Error_PoorConnection(Callback callback);
    // A failed server call: notice "Error_ServerRefused" for a rule's refusal, "Error_UnreadableReply"
    // for a reply that could not be read or merged, else the poor-connection message.
    static engine::Task<void> Error_CallFailed(int failCode, Callback callback);
    // The options window: callback 1 (confirm) or 0 (close, cancel, back) after the closing fade.
    static engine::Task<void> Error_DataTransmissionFailed(ChoiceCallback callback);
    static engine::Task<void> Error_ConflictRequest(Callback callback);
    static void AccountDeleteInfo(Callback callback);
    // Body "AuthError": "Error_<code>" (a negative code keeps its minus sign).
    static engine::Task<void> Error_AuthError(int authErrorCode);
    // Notice title; body the "UI" entry `key`, or the entry of the named table.
    static void NoticeMessage(const std::string& key, Callback callback);
    static void NoticeMessage(const std::string& table, const std::string& key, Callback callback);
    static void NoticeMessage(LocalizationTable table, const std::string& key, Callback callback);
    // The same with the entry's placeholders {0}, {1}, ... filled in order.
    static void NoticeMessage(LocalizationTable table, const std::string& key,
                              const std::vector<std::string>& arguments, Callback callback);
    static void GameUpdateInfo(Callback callback);
    static void Error_NotOpenContent(Callback callback);
    // Progress cannot be saved: notice title, body "UI" entry "Error_SaveFailed" with the folder
    // and the system's reason.
    static engine::Task<void> Error_SaveFailed(const std::string& folder, const std::string& reason);
    // The save at quit cannot be written: the options window titled "UI" "Notice", body "UI" entry
    // "Error_SaveAtQuitFailed" with the folder and the reason, its buttons "SaveAtQuit_TryAgain" (1)
    // and "SaveAtQuit_QuitAnyway" (0, as its close and the back key); `callback` gets the choice after
    // the closing fade.
    static engine::Task<void> Error_SaveAtQuitFailed(std::string folder, std::string reason,
                                                     ChoiceCallback callback);
    // A purchase re-delivered after an interrupted payment ("UI" entry "IAP_ResendEnd").
    static engine::Task<void> Error_IAP_ResendEnd();

private:
    struct Entry {
        std::string table;
        std::string key;
    };
    static engine::Task<void> ShowMessage(Entry title, Entry body, Callback callback);
    static engine::Task<void> ShowComposedMessage(Entry title, std::string body, Callback callback);
    static engine::Task<void> ShowIslandMessage(const std::string& bodyKey, int mapID);
    static engine::Task<void> PlainRefusal(const std::string& key);
};
