#include <memory>
#include <utility>

#include "account/page/AccountPageServices.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "ui/services/UiServices.h"

namespace {

std::string& Clipboard() {
    static std::string text;
    return text;
}

AccountPageServices::PlayerHeadPicker& Picker() {
    static AccountPageServices::PlayerHeadPicker picker;
    return picker;
}

class DefaultAccountPageServices final : public IAccountPageServices {
public:
    engine::Task<int> ChoosePlayerHead(int currentHeadId) override {
        if (AccountPageServices::PlayerHeadPicker picker = Picker())
            co_return co_await picker(currentHeadId);
        engine::Log::Message("[default] PopupUI_ChoosePlayerHead.Show");
        co_return currentHeadId;
    }
    engine::Task<ServerAPIResult> SetPlayerHead(int headId, bool isRepeatApi) override {
        engine::Task<ServerAPIResult> set =
            UiServices::PlayerInfoManager()->SetPlayerHead(headId, isRepeatApi);
        co_return co_await std::move(set);
    }
    void ShowLeaderboardUI() override { engine::Log::Message("[default] SocialManager.ShowLeaderboardUI"); }
    void ShowAchievementsUI() override { engine::Log::Message("[default] SocialManager.ShowAchievementsUI"); }
    void SetClipboardText(const std::string& text) override {
        Clipboard() = text;
        engine::Log::Message("AccountPage: the player id is on the clipboard");
    }
};

std::shared_ptr<IAccountPageServices>& Slot() {
    static std::shared_ptr<IAccountPageServices> services;
    static const bool registered = [] {
        engine::FrameHooks::AddResetHook([] {
            services.reset();
            Picker() = nullptr;
            Clipboard().clear();
        });
        return true;
    }();
    (void)registered;
    return services;
}

}  // namespace

IAccountPageServices& AccountPageServices::Current() {
    return *Held();
}

std::shared_ptr<IAccountPageServices> AccountPageServices::Held() {
    std::shared_ptr<IAccountPageServices>& services = Slot();
    if (!services)
        services = std::make_shared<DefaultAccountPageServices>();
    return services;
}

void AccountPageServices::Set(std::shared_ptr<IAccountPageServices> services) {
    Slot() = std::move(services);
}

std::string AccountPageServices::DefaultClipboardText() {
    return Clipboard();
}

void AccountPageServices::SetPlayerHeadPicker(PlayerHeadPicker picker) {
    Picker() = std::move(picker);
}
