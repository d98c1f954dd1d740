#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "core/localization/StringTables.h"
#include "core/services/CoreServices.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/remote/AnnouncementManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "screens/lobby/LobbySetup.h"
#include "screens/settings/SettingsSetup.h"
#include "screens/widgets/ScreenWidgetsSetup.h"
#include "tests/ui/flow/FlowFixture.h"
#include "ui/popup/PopupUIBase.h"
#include "ui/screens/MainUIBase.h"
#include "ui/station/UIStation.h"
#include "ui/station/UiRoot.h"
#include "tests/screens/support/QuietScreenServices.h"

namespace screens_test {

// The whole-save fetch held until the test answers it; every call is counted with its user id.
class HeldBaseManager : public IBaseManager {
public:
    std::vector<std::string> fetches;
    // Answered at once unless `hold` is set.
    bool hold = false;
    ServerAPIResult result = ServerAPIResult::Success();

    engine::Task<ServerAPIResult> FetchAllData(std::string userID, bool /*showLoading*/,
                                               bool /*isRepeatApi*/) override {
        fetches.push_back(std::move(userID));
        if (!hold)
            co_return result;
        engine::TaskCompletionSource<ServerAPIResult> pending;
        pending_.push_back(pending);
        co_return co_await pending.Task();
    }
    engine::Task<ServerAPIResult> DailyRefresh(bool, bool) override { co_return ServerAPIResult::Success(); }

    // Answers the oldest held fetch.
    void Answer(ServerAPIResult answer) {
        if (pending_.empty())
            return;
        engine::TaskCompletionSource<ServerAPIResult> first = pending_.front();
        pending_.erase(pending_.begin());
        first.SetResult(std::move(answer));
    }
    size_t Held() const { return pending_.size(); }

private:
    std::vector<engine::TaskCompletionSource<ServerAPIResult>> pending_;
};

class SignedUser : public IAuthUser {
public:
    explicit SignedUser(std::string id) : id_(std::move(id)) {}
    std::string UserId() const override { return id_; }
    engine::Task<std::string> GetIdToken(bool) override { co_return "id-token-secret"; }

private:
    std::string id_;
};

class TestAccountManager : public IAccountManager {
public:
    std::shared_ptr<IAuthUser> user;
    std::shared_ptr<IAuthUser> AuthUser() const override { return user; }
    engine::Task<void> LoginAccount_Anonymously(bool, AuthCallback) override { co_return; }
    engine::Task<void> LoginAccount_Email(std::string, std::string, bool, AuthCallback) override {
        co_return;
    }
};

class TestGameApi : public IGameApiChooser {
public:
    void ChooseAPI(bool) override {}
    IAccountManager& AccountManager() override { return account; }
    IBaseManager& BaseManager() override { return base; }
    // A failure is given up at once.
    void DoError(int, const std::string&, std::function<void()>, std::function<void()> continuation) override {
        if (continuation)
            continuation();
    }
    TestAccountManager account;
    HeldBaseManager base;
};

// The game as the application sets it up (core, data, UI, widgets, the screens) on the sample
// content, in English, with the tables, the device profile and a fresh save loaded and the UI root
// built; the game-API set is the test's.
class ScreensFixture : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        FillScreenWidgetServices();
        ScreenWidgetsSetup::Register();
        SettingsSetup::Register();
        LobbySetup::Register();
        // Subscribed to the string tables, so a language change is announced as in the game.
        LocalizationManager::Initialize();
        LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
        ASSERT_TRUE(TableManager::Init());
        CoreServices::SetGameApiChooser(api);
        LocalSaveDataSystem::Load();
        engine::Task<void> loaded = SaveDataSystem::Instance().Load("");
        ASSERT_TRUE(StepUntil([&] { return loaded.IsCompleted(); }));
        station_ = &UiRoot::Build();
        StepFrame();
    }

    void SignIn(const std::string& id = "player-7") { api->account.user = std::make_shared<SignedUser>(id); }

    UIStation& Station() { return *station_; }

    template <typename T>
    T Await(engine::Task<T>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 120));
        return task.Result();
    }
    template <typename T>
    T* Screen() {
        auto task = Station().CallMainUI<T>();
        return Await(task);
    }
    template <typename T>
    T* Popup() {
        auto task = Station().CallPopup<T>();
        return Await(task);
    }

    // The announcements as the manager would have loaded them (IDs in list order).
    static void Announce(const std::vector<int>& ids, const std::string& url = "") {
        AnnouncementManager::AnnouncementUIDatas.clear();
        for (int id : ids) {
            AnnouncementUIData page;
            page.ID = id;
            for (size_t i = 0; i < page.Titles.size(); ++i) {
                page.Titles[i] = "Title " + std::to_string(id);
                page.Contents[i] = "Content " + std::to_string(id);
            }
            page.Url = url;
            AnnouncementManager::AnnouncementUIDatas.push_back(std::move(page));
        }
        AnnouncementManager::IsInit = true;
    }

    // A popup of that type is open (status Show or Wait).
    template <typename T>
    bool PopupOpen() {
        return Station().IsPopupShow<T>();
    }

    std::shared_ptr<TestGameApi> api = std::make_shared<TestGameApi>();

private:
    UIStation* station_ = nullptr;
};

}  // namespace screens_test
