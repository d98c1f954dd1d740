#include "missions/services/MissionRewardPopup.h"

#include "core/services/ServiceSlots.h"
#include "ui/station/UIStation.h"
#include "widgets/popups/PopupUI_Reward.h"
#include "widgets/popups/PopupUI_RewardMissionFinish.h"
#include "widgets/popups/RewardUnlockPopup.h"

namespace {

engine::Task<PopupUI_RewardMissionFinish*> RewardPopup(std::function<void()>& close) {
    UIStation* station = UIStation::ExistingInstance();
    if (station == nullptr) {
        if (close)
            close();
        co_return nullptr;
    }
    PopupUI_RewardMissionFinish* popup = co_await station->CallPopup<PopupUI_RewardMissionFinish>();
    co_return popup;
}

class WidgetRewardPresenter final : public IMissionRewardPresenter {
public:
    engine::Task<void> ShowMissionPoint(const MissionValueStateData& mission,
                                        const CharacterAddExpResult& expResult,
                                        std::function<void()> close) override {
        const MissionValueStateData record = mission;
        const CharacterAddExpResult exp = expResult;
        PopupUI_RewardMissionFinish* popup = co_await RewardPopup(close);
        if (popup != nullptr)
            popup->Show_MissionPoint(record, exp, std::move(close));
    }
    engine::Task<void> ShowFestival(int festivalID, const MissionValueStateData& mission,
                                    const CharacterAddExpResult& expResult,
                                    std::function<void()> close) override {
        const MissionValueStateData record = mission;
        const CharacterAddExpResult exp = expResult;
        PopupUI_RewardMissionFinish* popup = co_await RewardPopup(close);
        if (popup != nullptr)
            popup->Show_Festival(festivalID, exp, record, std::move(close));
    }
    engine::Task<void> ShowRewardStack(ItemValueStateData stack, std::function<void()> close) override {
        UIStation* station = UIStation::ExistingInstance();
        if (station == nullptr) {
            if (close)
                close();
            co_return;
        }
        PopupUI_Reward* popup = co_await station->CallPopup<PopupUI_Reward>();
        if (popup != nullptr)
            popup->ShowReward(stack, std::move(close));
    }
    engine::Task<void> ShowUnlock(ItemValueStateData entry, std::function<void()> close) override {
        std::function<void()> closed = close;
        if (!co_await RewardUnlockPopup::Show(entry, std::move(close)) && closed)
            closed();
    }
};

struct Slots {
    std::shared_ptr<IMissionRewardPresenter> presenter;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

IMissionRewardPresenter& Presenter() {
    std::shared_ptr<IMissionRewardPresenter>& presenter = Registry().presenter;
    if (!presenter)
        presenter = std::make_shared<WidgetRewardPresenter>();
    return *presenter;
}

}  // namespace

engine::Task<void> MissionRewardPopup::ShowMissionPoint(const MissionValueStateData& mission,
                                                        const CharacterAddExpResult& expResult,
                                                        std::function<void()> close) {
    return Presenter().ShowMissionPoint(mission, expResult, std::move(close));
}

engine::Task<void> MissionRewardPopup::ShowFestival(int festivalID, const MissionValueStateData& mission,
                                                    const CharacterAddExpResult& expResult,
                                                    std::function<void()> close) {
    return Presenter().ShowFestival(festivalID, mission, expResult, std::move(close));
}

engine::Task<void> MissionRewardPopup::ShowRewardStack(ItemValueStateData stack,
                                                       std::function<void()> close) {
    return Presenter().ShowRewardStack(stack, std::move(close));
}

engine::Task<void> MissionRewardPopup::ShowUnlock(ItemValueStateData entry, std::function<void()> close) {
    return Presenter().ShowUnlock(entry, std::move(close));
}

std::function<void()> MissionRewardPopup::Closing(std::function<void(bool)> rewardCallBack) {
    return [rewardCallBack = std::move(rewardCallBack)] {
        if (rewardCallBack)
            rewardCallBack(true);
    };
}

void MissionRewardPopup::SetPresenter(std::shared_ptr<IMissionRewardPresenter> presenter) {
    Registry().presenter = std::move(presenter);
}
