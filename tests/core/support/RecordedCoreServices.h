/*
 * Fills the core's service slots with quiet fakes that complete at once and note their calls, so
 * start-up code can run with no real service behind it. FillCoreServices() creates them around one
 * ServiceJournal, which the test keeps and reads afterwards. Most of them share RecordedService,
 * which holds the journal and offers Record() to the subclasses. The fakes do not choose outcomes
 * from settings: a test that needs another result replaces the slot after the fill.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/services/CoreServices.h"
#include "engine/tasks/TaskCombinators.h"

namespace core_test {

// The operations the core's fakes were asked for, in order ("TableManager.Init", ...).
struct ServiceJournal {
    std::vector<std::string> calls;
    // Appends without removing repeats, so an operation asked for twice appears twice.
    void Add(std::string call) { calls.push_back(std::move(call)); }
};
using ServiceJournalPtr = std::shared_ptr<ServiceJournal>;

// A service that writes what it is asked into the journal and does the least: nothing is signed in,
// nothing is loaded, the device reads as offline, every table loads.
class RecordedService {
public:
    explicit RecordedService(ServiceJournalPtr journal) : journal_(std::move(journal)) {}

protected:
    // Can be const because only the pointer is const here, not the journal behind it; const
    // overrides are therefore able to record too.
    void Record(std::string call) const { journal_->Add(std::move(call)); }

private:
    ServiceJournalPtr journal_;
};

// RecordedService is a private base, here and in the fakes below: Record() is for the class's own
// use, and callers see just the service interface.
class RecordedAccountManager final : public IAccountManager, RecordedService {
public:
    // Named so that a test can compare against it; the failure reaches callers as this code with
    // the text "No identity service".
    static constexpr int NoIdentityServiceError = -1;
    using RecordedService::RecordedService;
    // Stays null after a sign-in attempt as well, which agrees with the failure that both sign-in
    // methods report.
    std::shared_ptr<IAuthUser> AuthUser() const override { return nullptr; }
    engine::Task<void> LoginAccount_Anonymously(bool, AuthCallback callback) override {
        Record("IAccountManager.LoginAccount_Anonymously");
        return Fail(callback);
    }
    engine::Task<void> LoginAccount_Email(std::string, std::string, bool, AuthCallback callback) override {
        Record("IAccountManager.LoginAccount_Email");
        return Fail(callback);
    }

private:
    // The callback runs before the completed task is returned, so the caller hears of the failure
    // without the engine having to step.
    static engine::Task<void> Fail(const AuthCallback& callback) {
        if (callback)
            callback(AuthResult{false, NoIdentityServiceError, "No identity service"});
        return engine::CompletedTask();
    }
};

class RecordedBaseManager final : public IBaseManager, RecordedService {
public:
    using RecordedService::RecordedService;
    engine::Task<ServerAPIResult> FetchAllData(std::string userID, bool, bool) override {
        Record("IBaseManager.FetchAllData");
        // Looked up at the time of the fetch, so a save system installed later by a test is the
        // one used. The local shared_ptr keeps it alive across the wait even if the slot is
        // changed meanwhile. The slot must be filled, as the pointer is not checked.
        std::shared_ptr<ISaveDataSystem> save = CoreServices::SaveDataSystem();
        // With the save fake below, one fetch leaves two entries in this order:
        // "IBaseManager.FetchAllData", then "SaveDataSystem.Load".
        co_await save->Load(std::move(userID));
        co_return ServerAPIResult::Success();
    }
    engine::Task<ServerAPIResult> DailyRefresh(bool, bool) override {
        Record("IBaseManager.DailyRefresh");
        return engine::FromResult(ServerAPIResult::Success());
    }
};

class RecordedGameApiChooser final : public IGameApiChooser, RecordedService {
public:
    // The chooser and its two managers get the same journal, so their calls fall into one
    // sequence.
    explicit RecordedGameApiChooser(ServiceJournalPtr journal)
        : RecordedService(journal), accounts_(journal), base_(journal) {}
    void ChooseAPI(bool useServerAPI) override {
        Record(useServerAPI ? "APIManager.ChooseAPI server" : "APIManager.ChooseAPI local");
    }
    IAccountManager& AccountManager() override { return accounts_; }
    IBaseManager& BaseManager() override { return base_; }
    // The repeat function is ignored and the continuation taken, so a failing operation is given
    // up after one try and cannot loop. A failed sign-in passed on here would be recorded as
    // "IAPIErrorStrategy.DoError -1 No identity service".
    void DoError(int failCode, const std::string& failMessage, std::function<void()>,
                 std::function<void()> continuation) override {
        Record("IAPIErrorStrategy.DoError " + std::to_string(failCode) + " " + failMessage);
        if (continuation)
            continuation();
    }

private:
    // Held by value, so the references given out by AccountManager() and BaseManager() are good
    // only as long as the chooser itself.
    RecordedAccountManager accounts_;
    RecordedBaseManager base_;
};

class RecordedLoginManager final : public ILoginManager, RecordedService {
public:
    using RecordedService::RecordedService;
    engine::Task<void> CheckInternetConnection(std::function<void(bool)> callback) override {
        Record("LoginManager.CheckInternetConnection");
        // Answers false before returning, which puts the caller on its offline path; an empty
        // callback is allowed.
        if (callback)
            callback(false);
        return engine::CompletedTask();
    }
    // The three platform sign-ins drop their callbacks, so neither a result nor a status comes
    // back.
    void DoFBLogin(AuthCallback, StatusCallback) override { Record("LoginManager.DoFBLogin"); }
    void DoAppleLogin(AuthCallback, StatusCallback) override { Record("LoginManager.DoAppleLogin"); }
    void DoGoogleLogin(AuthCallback, StatusCallback) override { Record("LoginManager.DoGoogleLogin"); }
};

class RecordedDpiSystem final : public IDpiSystem, RecordedService {
public:
    using RecordedService::RecordedService;
    void SetDPI() override { Record("DpiSystem.SetDPI"); }
};

class RecordedTableManager final : public ITableManager, RecordedService {
public:
    using RecordedService::RecordedService;
    bool Init() override {
        Record("TableManager.Init");
        // Reports success without having loaded a table, so code under test must not expect rows
        // from this fake.
        return true;
    }
};

class RecordedLocalSaveDataSystem final : public ILocalSaveDataSystem, RecordedService {
public:
    using RecordedService::RecordedService;
    void initialization() override {
        Record("LocalSaveDataSystem.initialization");
        // Changes what LoginPlatform() answers, so reading the platform before initialization()
        // gives a different result from reading it after.
        initialized_ = true;
    }
    std::string AccountID() const override { return {}; }
    std::string Email() const override { return {}; }
    // A coroutine with no wait in it: the result is an empty password, matching the empty account
    // id and email above.
    engine::Task<std::string> EmailPassword() const override { co_return std::string(); }
    // A fresh profile reads Anonymously; before it is loaded, NONE.
    eLoginPlatform LoginPlatform() const override {
        return initialized_ ? eLoginPlatform::Anonymously : eLoginPlatform::NONE;
    }

private:
    bool initialized_ = false;
};

class RecordedSaveDataSystem final : public ISaveDataSystem, RecordedService {
public:
    using RecordedService::RecordedService;
    // The user id is neither used nor recorded, so the journal shows that a load was asked for but
    // not for whom.
    engine::Task<void> Load(std::string) override {
        Record("SaveDataSystem.Load");
        return engine::CompletedTask();
    }
};

class RecordedSongLibrary final : public ISongLibrary, RecordedService {
public:
    using RecordedService::RecordedService;
    void InitializeSongRecords() override { Record("SongRecordManager.initialization"); }
    void InitializeSongCatalogue() override { Record("SongLib.DataInitialize"); }
    void InitializeSingerData() override { Record("SingerData.DataInitialize"); }
    // The progress callback is not called, so a caller gets the finished task and no texts to
    // display.
    engine::Task<void> PullSongLibRecord(ProgressCallback) override {
        Record("SongRecordManager.PullSongLibRecord");
        return engine::CompletedTask();
    }
};

class RecordedSongLyricsLib final : public ISongLyricsLib, RecordedService {
public:
    using RecordedService::RecordedService;
    void ReloadDatas() override { Record("SongLyricsLib.ReloadDatas"); }
};

class RecordedMapDataSystem final : public IMapDataSystem, RecordedService {
public:
    using RecordedService::RecordedService;
    engine::Task<void> InitMapData() override {
        Record("MapDataSystem.InitMapData");
        return engine::CompletedTask();
    }
};

class RecordedRemoteConfigSystem final : public IRemoteConfigSystem, RecordedService {
public:
    using RecordedService::RecordedService;
    // The completion callback is dropped and only the returned task signals the end, so work
    // placed in that callback does not run with this fake.
    engine::Task<void> InitializeRemoteConfigAsync(std::function<void()>) override {
        Record("RemoteSyetem.InitializeRemoteConfigAsync");
        return engine::CompletedTask();
    }
    // Its entry begins with a different prefix from the one above, and tests have to match each
    // text exactly as it is spelled here.
    void UpdateCached() override { Record("RemoteConfigSyetem.UpdateCached"); }
};

class RecordedAdsManager final : public IAdsManager, RecordedService {
public:
    using RecordedService::RecordedService;
    void Init() override { Record("AdsManager.Init"); }
};

class RecordedAnalyticsManager final : public IAnalyticsManager, RecordedService {
public:
    using RecordedService::RecordedService;
    void InitializeAsync() override { Record("AnalyticsManager.InitializeAsync"); }
    void AnalyticsInProcess(const std::string& process) override {
        // The process name follows a space, so each reported stage gives an entry of its own that
        // can be told from the others.
        Record("AnalyticsManager.AnalyticsInProcess " + process);
    }
};

class RecordedSocialManager final : public ISocialManager, RecordedService {
public:
    using RecordedService::RecordedService;
    void Init() override { Record("SocialManager.Init"); }
};

class RecordedLoadingPopup final : public ILoadingPopup, RecordedService {
public:
    using RecordedService::RecordedService;
    // Show and Hide are separate entries, so a test can check that they come in pairs and what ran
    // between them.
    void Show() override { Record("PopupUI_Loading.Show"); }
    void Hide() override { Record("PopupUI_Loading.Hide"); }
};

// Nothing is due, nothing is read, nothing plays; callbacks run at once.
class RecordedStoryPoints : public IStoryPoints, RecordedService {
public:
    using RecordedService::RecordedService;
    void CheckAllDailogue(int mapID) override {
        // The ids are joined with spaces: map 3 gives "DialogueManagerBase.CheckAllDailogue 3".
        Record("DialogueManagerBase.CheckAllDailogue " + std::to_string(mapID));
    }
    void MathRandomChooseEvent(int mapID) override {
        Record("DialogueManagerBase.MathRandomChooseEvent " + std::to_string(mapID));
    }
    bool IsReadedMapEventPoint(const std::string& dialogueID) override {
        Record("DialogueManagerBase.IsReadedMapEventPoint " + dialogueID);
        // The same answer for each id, even one whose dialogue has just been played through this
        // fake, as no reading state is kept.
        return false;
    }
    int DialogueStoryStep(const std::string& dialogueID) override {
        Record("DialogueManagerBase.DialogueStoryStep " + dialogueID);
        return -1;
    }
    void Dialogue_MapEventPoint(const std::string& dialogueID, bool, Action hideCallBack) override {
        Record("DialogueManagerBase.Dialogue_MapEventPoint " + dialogueID);
        // The hide callback is called inside the call itself, as if the dialogue had closed
        // already, so the caller's next step may run before this method returns. An empty callback
        // is allowed.
        if (hideCallBack)
            hideCallBack();
    }
    void Dialogue_BuildingBeforeFix(int mapID, int buildingID, bool, Action hideCallBack) override {
        // Map first, then building: map 2 and building 5 end the entry with "2 5". The bool
        // argument is not recorded.
        Record("DialogueManagerBase.Dialogue_BuildingBeforeFix " + std::to_string(mapID) + " " +
               std::to_string(buildingID));
        if (hideCallBack)
            hideCallBack();
    }
    void PlayDialogue(const std::string& dialogueID, bool, Action hideCallBack) override {
        // Recorded under the popup's name, unlike the map and building dialogues above, so a test
        // can tell a direct play from those.
        Record("PopupUI_Dialogue.Show " + dialogueID);
        if (hideCallBack)
            hideCallBack();
    }
    std::vector<RandomDramaPlace> RandomDramaPlaces(int mapID) override {
        Record("DialogueManagerBase.CloneDramaPoint_Random " + std::to_string(mapID));
        // With no places returned, a caller that loops over them has nothing to set up.
        return {};
    }
    void PlayRandomDrama(int mapID, const std::string& optionEventID,
                         std::function<void(bool)> done) override {
        Record("DramaPoint_Random " + std::to_string(mapID) + " " + optionEventID);
        // Answers false at once, before the method returns; code that acts only on true is not
        // reached with this fake.
        if (done)
            done(false);
    }
    void PlaySPEvent(int mapID, int charID, const std::string& optionEventID,
                     std::function<void(bool)> done) override {
        // The order is map, character, option: 1, 7 and "a" give "FinishSPEvent 1 7 a".
        Record("FinishSPEvent " + std::to_string(mapID) + " " + std::to_string(charID) + " " + optionEventID);
        if (done)
            done(false);
    }
};

// No camera, the default layer.
class NoUiCamera final : public IUiCamera {
public:
    // Callers have to cope with a null camera when this fake is installed.
    engine::Camera* CameraUI() override { return nullptr; }
    int UILayer() override { return 0; }
};

// Fills every slot of CoreServices with a recorded fake writing into `journal`.
inline void FillCoreServices(const ServiceJournalPtr& journal) {
    // Every call of this function makes new fakes, so state such as the profile's initialized_
    // flag starts afresh, while the journal goes on with whatever it already holds.
    CoreServices::SetGameApiChooser(std::make_shared<RecordedGameApiChooser>(journal));
    CoreServices::SetLoginManager(std::make_shared<RecordedLoginManager>(journal));
    CoreServices::SetDpiSystem(std::make_shared<RecordedDpiSystem>(journal));
    CoreServices::SetTableManager(std::make_shared<RecordedTableManager>(journal));
    CoreServices::SetLocalSaveDataSystem(std::make_shared<RecordedLocalSaveDataSystem>(journal));
    CoreServices::SetSaveDataSystem(std::make_shared<RecordedSaveDataSystem>(journal));
    CoreServices::SetSongLibrary(std::make_shared<RecordedSongLibrary>(journal));
    CoreServices::SetSongLyricsLib(std::make_shared<RecordedSongLyricsLib>(journal));
    CoreServices::SetMapDataSystem(std::make_shared<RecordedMapDataSystem>(journal));
    CoreServices::SetRemoteConfigSystem(std::make_shared<RecordedRemoteConfigSystem>(journal));
    CoreServices::SetAdsManager(std::make_shared<RecordedAdsManager>(journal));
    CoreServices::SetAnalyticsManager(std::make_shared<RecordedAnalyticsManager>(journal));
    CoreServices::SetSocialManager(std::make_shared<RecordedSocialManager>(journal));
    CoreServices::SetLoadingPopup(std::make_shared<RecordedLoadingPopup>(journal));
    CoreServices::SetStoryPoints(std::make_shared<RecordedStoryPoints>(journal));
    // Takes no journal, so camera and layer queries leave no entry and do not disturb an expected
    // call list.
    CoreServices::SetUiCamera(std::make_shared<NoUiCamera>());
}

}  // namespace core_test
