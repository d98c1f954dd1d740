/*
 * Loads, changes and stores the device-local profile, and moves passwords from old documents into
 * protected storage. Load fills the shared data member from the preference text, keeping
 * unreadable text aside first, and Save writes the whole document back. Before a load the plain
 * getters give empty values and the setters do nothing. The account setters change memory only,
 * while the payment methods save after each change. The password itself goes through
 * CredentialStore, whose answers arrive by callback or task.
 */
#include "data/profile/LocalSaveDataSystem.h"

#include <algorithm>

#include "core/base/SingletonReset.h"
#include "core/settings/PreferenceKeys.h"
#include "core/settings/PreferenceSystem.h"
#include "data/credentials/CredentialStore.h"
#include "engine/base/Log.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/text/JsonText.h"

namespace {

constexpr const char* LegacyPasswordMember = "EmailPassword";
constexpr const char* LegacyTokenMember = "Token";

bool CarriesLegacyMember(const engine::OrderedJson& object) {
    return object.is_object() &&
           (object.contains(LegacyPasswordMember) || object.contains(LegacyTokenMember));
}

// A missing member, a member that is not a string and an empty password all give an empty result,
// which the migration treats as nothing to move.
std::string LegacyPassword(const engine::OrderedJson& object) {
    if (!object.is_object())
        return {};
    auto found = object.find(LegacyPasswordMember);
    if (found == object.end() || !found->is_string())
        return {};
    return found->get<std::string>();
}

// The result of the latest Delete's removal of the password.
std::optional<engine::TaskCompletionSource<bool>>& PasswordRemoval() {
    // Empty until Delete runs, and emptied again by Reset.
    static std::optional<engine::TaskCompletionSource<bool>> removal;
    return removal;
}

}  // namespace

void LocalSaveDataSystem::EnsureResetHook() {
    // The static's initializer runs once, so repeated calls from Load and initialization register
    // a single hook.
    static const bool registered = [] {
        SingletonReset::Register([] { LocalSaveDataSystem::Reset(); });
        return true;
    }();
    (void)registered;
}

// Clears what is held in memory and leaves the stored text alone, so the next initialization loads
// it again. Dropping legacyPassword_ also makes a migration answer that arrives later do nothing.
void LocalSaveDataSystem::Reset() {
    data.reset();
    legacyPassword_.reset();
    PasswordRemoval().reset();
    Isinitialized = false;
    IsInitialMerge = true;
    IsNeedReFetchData = false;
    SongPackSong.clear();
    EventSong.clear();
    EventChartN.clear();
    EventChartH.clear();
    EventChartM.clear();
    EventChartSP.clear();
}

// Ends with a usable record on each path: empty text gives defaults, invalid text gives defaults
// after a copy is kept, and partly readable text gives what could be read.
void LocalSaveDataSystem::Load() {
    EnsureResetHook();
    MoveOldUnreadableCopy();
    const std::string text = PreferenceSystem::SaveLocalGameFile();
    auto read = engine::JsonText::Read<LocalSaveData>(text);
    switch (read.status) {
        case engine::JsonReadStatus::Empty:
            data = LocalSaveData{};
            return;
        case engine::JsonReadStatus::Invalid: {
            // The copy must be made before the defaults take over, because the next Save
            // overwrites the preference.
            const engine::KeptAsideResult kept = KeepAside(text);
            engine::Log::Warning(std::string(ParseFailedWarning) + ": the profile does not read; " +
                                 (kept ? "kept as " + kept.path.string() : "not kept aside: " + kept.error));
            data = LocalSaveData{};
            return;
        }
        case engine::JsonReadStatus::Ok:
            break;
    }
    if (!read.problems.empty()) {
        // Those members keep their defaults: the next write would lose what they held.
        for (const std::string& problem : read.problems)
            engine::Log::Warning("Profile member did not read, it keeps its default: " + problem);
        const engine::KeptAsideResult kept = KeepAside(text);
        engine::Log::Warning("The profile had members that did not read; " +
                             (kept ? "kept as " + kept.path.string() : "not kept aside: " + kept.error));
    }
    data = std::move(read.value);
    // The document may carry a null record; replacing it keeps later reads through the pointer
    // valid.
    if (!data->PlayerInfoData)
        data->PlayerInfoData = std::make_shared<::PlayerInfoData>();
    // Runs last because it may call Save, which writes data and would do nothing while data is
    // unset.
    MigrateLegacyMembers(text);
}

// Copies are based on the folder of the preference file, with the preference's key as the base
// name.
std::filesystem::path LocalSaveDataSystem::AsideBase() {
    return PreferenceSystem::Store().FilePath().parent_path() / PreferenceKeys::LocalSaveFile;
}

engine::KeptAsideResult LocalSaveDataSystem::KeepAside(const std::string& text) {
    return engine::KeptAside::Keep(AsideBase(), text);
}

// Earlier versions kept an unreadable profile inside the preference file, which others may read.
void LocalSaveDataSystem::MoveOldUnreadableCopy() {
    engine::Preferences& store = PreferenceSystem::Store();
    if (!store.HasKey(OldUnreadableKey))
        return;
    const engine::KeptAsideResult kept = KeepAside(store.GetString(OldUnreadableKey));
    if (!kept) {
        engine::Log::Warning("The profile's old unreadable copy cannot be kept aside: " + kept.error);
        return;
    }
    // Deleted only after the copy was kept. When keeping fails the key stays, and the next Load
    // tries again.
    store.DeleteKey(OldUnreadableKey);
    engine::Log::Warning("The profile's old unreadable copy is kept as " + kept.path.string());
}

// Earlier versions kept the password (and a token) in the document, at its top or in the account.
// Their writer spelled member names plainly, so a text without either name needs no tree.
void LocalSaveDataSystem::MigrateLegacyMembers(const std::string& text) {
    // The quotes are part of the search, so a longer name that merely contains "Token" does not
    // match. A value with the same spelling can still match, which is why the parsed tree is
    // checked afterwards.
    const auto names = [&](const char* member) { return text.find('"' + std::string(member) + '"'); };
    if (names(LegacyPasswordMember) == std::string::npos && names(LegacyTokenMember) == std::string::npos)
        return;
    auto json = engine::JsonText::Parse(text);
    if (!json)
        return;
    const engine::OrderedJson* account = nullptr;
    if (auto found = json->find("accountData"); found != json->end())
        account = &*found;
    const bool legacy = CarriesLegacyMember(*json) || (account != nullptr && CarriesLegacyMember(*account));
    if (!legacy)
        return;
    // A password at the top of the document wins; the account's is used only when that one is
    // missing or empty.
    std::string password = LegacyPassword(*json);
    if (password.empty() && account != nullptr)
        password = LegacyPassword(*account);
    if (password.empty()) {
        // The members are not part of the record: writing it now drops them from the stored text.
        Save();
        return;
    }
    // The document gives the password up once protected storage holds it (a newer one held there
    // stays); until then every write of the profile keeps it.
    legacyPassword_ = password;
    Save();
    CredentialStore::Keeper().Adopt(CredentialStore::EmailPasswordEntry, password, [password](bool held) {
        if (!held) {
            engine::Log::Warning(
                "The profile's older sign-in password could not be moved into protected storage; the "
                "profile keeps it until a later start moves it");
            return;
        }
        // A Delete or Reset in the meantime has cleared the value, so this answer is out of date
        // and must not write the profile.
        if (legacyPassword_ != password)
            return;
        // Cleared first, so that this Save takes the plain path and the stored text loses the
        // password.
        legacyPassword_.reset();
        Save();
    });
}

// Without loaded data nothing is written, so a call before Load cannot replace the stored profile
// with an empty one.
void LocalSaveDataSystem::Save() {
    if (!data)
        return;
    if (!legacyPassword_) {
        PreferenceSystem::SetSaveLocalGameFile(engine::JsonText::Write(*data));
        return;
    }
    // The account record has no password field, so the waiting password is added to the JSON tree
    // by hand, inside the account, where the next Load looks for it.
    engine::OrderedJson json = engine::JsonText::ToJson(*data);
    json["accountData"][LegacyPasswordMember] = *legacyPassword_;
    PreferenceSystem::SetSaveLocalGameFile(engine::JsonText::Dump(json));
}

// Removes the stored text and the password but leaves data in memory. Clearing legacyPassword_
// keeps a pending migration and later saves from writing the old password back.
void LocalSaveDataSystem::Delete() {
    PreferenceSystem::DeleteLocalSaveFile();
    legacyPassword_.reset();
    engine::TaskCompletionSource<bool> removal;
    // Set before the removal starts, so PasswordRemoved can wait for it from this point on. A
    // further Delete replaces it, and later waiters follow the newer removal.
    PasswordRemoval() = removal;
    // An empty password asks the store to remove the entry. The result is passed on even on
    // failure, so a waiter always gets an answer once the store has reported.
    CredentialStore::Keeper().Write(CredentialStore::EmailPasswordEntry, {}, [removal](bool removed) mutable {
        if (!removed)
            engine::Log::Error(
                "The sign-in password could not be removed from protected storage with the profile");
        removal.SetResult(removed);
    });
}

// True when no Delete is on record; otherwise waits for the latest one and gives its outcome.
engine::Task<bool> LocalSaveDataSystem::PasswordRemoved() {
    if (!PasswordRemoval())
        co_return true;
    // A copy is awaited, because a Reset or another Delete may empty or replace the slot during
    // the wait.
    engine::TaskCompletionSource<bool> removal = *PasswordRemoval();
    co_return co_await removal.Task();
}

std::vector<uint8_t> LocalSaveDataSystem::GetTempActivityTaskTable() {
    return data ? data->TempTable.ActivityTaskTable : std::vector<uint8_t>{};
}

void LocalSaveDataSystem::SetTempActivityTaskTable(std::vector<uint8_t> bytes) {
    if (data)
        data->TempTable.ActivityTaskTable = std::move(bytes);
}

std::string LocalSaveDataSystem::AccountID() {
    return data ? data->accountData.AccountID : std::string();
}
void LocalSaveDataSystem::SetAccountID(std::string id) {
    if (data)
        data->accountData.AccountID = std::move(id);
}

std::string LocalSaveDataSystem::Email() {
    return data ? data->accountData.Email : std::string();
}
void LocalSaveDataSystem::SetEmail(std::string email) {
    if (data)
        data->accountData.Email = std::move(email);
}

// Answers at once with the password the keeper already knows, or with an empty string when it
// knows none. ReadEmailPassword is the form to await.
std::string LocalSaveDataSystem::EmailPassword() {
    return CredentialStore::Keeper().Known(CredentialStore::EmailPasswordEntry).value_or(std::string());
}

engine::Task<std::string> LocalSaveDataSystem::ReadEmailPassword() {
    return CredentialStore::Keeper().Read(CredentialStore::EmailPasswordEntry);
}

void LocalSaveDataSystem::SetEmailPassword(std::string password, std::function<void(bool)> kept) {
    // Noted before the password is moved away, since the callback needs it to choose the right
    // message. An empty password means removal.
    const bool removal = password.empty();
    CredentialStore::Keeper().Write(CredentialStore::EmailPasswordEntry, std::move(password),
                                    [removal, kept = std::move(kept)](bool held) {
                                        if (!held)
                                            engine::Log::Error(removal ? "The sign-in password could not "
                                                                         "be removed from protected storage"
                                                                       : "The sign-in password could not be "
                                                                         "stored in protected storage");
                                        if (kept)
                                            kept(held);
                                    });
}

// NONE stands for a profile that is not loaded; a loaded one without a stored choice says
// Anonymously.
eLoginPlatform LocalSaveDataSystem::LoginPlatform() {
    return data ? data->accountData.LoginPlatform : eLoginPlatform::NONE;
}
void LocalSaveDataSystem::SetLoginPlatform(eLoginPlatform platform) {
    if (data)
        data->accountData.LoginPlatform = platform;
}

// Gives the live list, so changes made through it need a later Save. Before a load it gives a
// shared scratch list that is emptied on each call.
std::vector<int>& LocalSaveDataSystem::AnnouncementIDSeen() {
    if (data)
        return data->accountData.AnnouncementIDSeen;
    static std::vector<int> unloaded;
    unloaded.clear();
    return unloaded;
}
void LocalSaveDataSystem::SetAnnouncementIDSeen(std::vector<int> ids) {
    if (data)
        data->accountData.AnnouncementIDSeen = std::move(ids);
}

// Saved at once, so an unconfirmed payment outlives the run. Appending keeps the oldest first,
// which the methods for the last record rely on.
void LocalSaveDataSystem::Add_LocalIapData(IAP_Result record) {
    if (!data)
        return;
    data->LocalIAPDatas.push_back(std::move(record));
    Save();
}

void LocalSaveDataSystem::Clear_LocalIapData() {
    if (!data)
        return;
    data->LocalIAPDatas.clear();
    Save();
}

// Returns a copy. With no payments it is a default record, recognizable by its empty ids.
IAP_Result LocalSaveDataSystem::Get_LocalIAPData_Last() {
    if (!data || data->LocalIAPDatas.empty())
        return IAP_Result{};
    return data->LocalIAPDatas.back();
}

std::vector<IAP_Result>& LocalSaveDataSystem::GetList_LocalIAPData() {
    if (data)
        return data->LocalIAPDatas;
    static std::vector<IAP_Result> unloaded;
    unloaded.clear();
    return unloaded;
}

// An empty id finds nothing, even if a stored record has no transaction id. The pointer is into
// the list and must not be kept across an add or a removal.
const IAP_Result* LocalSaveDataSystem::Find_LocalIapData(const std::string& transactionID) {
    if (!data || transactionID.empty())
        return nullptr;
    for (const IAP_Result& record : data->LocalIAPDatas) {
        if (record.TransactionID == transactionID)
            return &record;
    }
    return nullptr;
}

// Removes the first record with this id and saves only then; false means nothing changed. If an id
// were stored twice, the second record would remain.
bool LocalSaveDataSystem::Remove_LocalIapData(const std::string& transactionID) {
    if (!data || transactionID.empty())
        return false;
    std::vector<IAP_Result>& records = data->LocalIAPDatas;
    const auto found = std::find_if(records.begin(), records.end(), [&](const IAP_Result& record) {
        return record.TransactionID == transactionID;
    });
    if (found == records.end())
        return false;
    records.erase(found);
    Save();
    return true;
}

// Drops the newest payment, the one Get_LocalIAPData_Last returns, and skips the write when there
// is none.
void LocalSaveDataSystem::Remove_LocalIapData_Last() {
    if (!data || data->LocalIAPDatas.empty())
        return;
    data->LocalIAPDatas.pop_back();
    Save();
}
