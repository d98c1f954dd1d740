#include "screens/widgets/services/ScreenWidgetServices.h"

#include <string>
#include <utility>

#include "core/services/ServiceSlots.h"
#include "core/services/defaults/DefaultServiceLog.h"
#include "engine/base/Log.h"
#include "widgets/MessageManager.h"

namespace {

class DefaultSongRecords final : public ISongRecords {
public:
    float NowRating() override {
        LogDefaultService("SongRecordManager.NowRating");
        return 0.0f;
    }
};

class DefaultMusicCoinScore final : public IMusicCoinScore {
public:
    std::array<int, 5> CalMusicCoinDetails() override {
        LogDefaultService("MusicScore.CalMusicCoinDetails");
        return {0, 0, 0, 0, 0};
    }
    std::optional<std::string> MusicSkillCondition() override { return std::nullopt; }
    bool CheckMusicSkill() override { return false; }
};

void Run(const IApiFailures::Action& action) {
    if (action)
        action();
}

class DefaultFailures final : public IApiFailures {
public:
    void DoError(int code, const std::string& message, Action repeat, Action continuation) override {
        LogDefaultService("IAPIErrorStrategy.DoError");
        engine::Log::Message(std::to_string(code) + " " + message);
        switch (code) {
            case 408:
                MessageManager::Error_DataTransmissionFailed([repeat, continuation](int choice) {
                    Run(choice == 1 ? repeat : continuation);
                }).Forget();
                return;
            case 409:
                MessageManager::Error_ConflictRequest([continuation] { Run(continuation); }).Forget();
                return;
            case 1001:
                MessageManager::NoticeMessage(LocalizationTable::GameSettings, "CodeUsed", {});
                return;
            case 1002:
                MessageManager::NoticeMessage(LocalizationTable::GameSettings, "InvalidRewardCode", {});
                return;
            case 1101:
                MessageManager::NoticeMessage("Error_Achievement", {});
                return;
            case 1102:
                MessageManager::NoticeMessage("Error_MusicCoinFull", {});
                return;
            default:
                Run(continuation);
                return;
        }
    }
    void DoError_IAP(int code, const std::string& message, Action repeat, Action continuation) override {
        LogDefaultService("IAPIErrorStrategy_IAP.DoError");
        engine::Log::Message(std::to_string(code) + " " + message);
        switch (code) {
            case 408:
                MessageManager::Error_DataTransmissionFailed([repeat, continuation](int choice) {
                    Run(choice == 1 ? repeat : continuation);
                }).Forget();
                return;
            case 101:
                MessageManager::Error_GemNotEnough().Forget();
                return;
            case 104:
                MessageManager::Error_MoonstoneNotEnough().Forget();
                return;
            default:
                return;
        }
    }
};

struct Slots {
    std::shared_ptr<ISongRecords> songRecords;
    std::shared_ptr<IMusicCoinScore> musicCoinScore;
    std::shared_ptr<IApiFailures> failures;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<ISongRecords> ScreenWidgetServices::SongRecords() {
    return SlotOrDefault<DefaultSongRecords>(Registry().songRecords);
}
void ScreenWidgetServices::SetSongRecords(std::shared_ptr<ISongRecords> service) {
    Registry().songRecords = std::move(service);
}

std::shared_ptr<IMusicCoinScore> ScreenWidgetServices::MusicCoinScore() {
    return SlotOrDefault<DefaultMusicCoinScore>(Registry().musicCoinScore);
}
void ScreenWidgetServices::SetMusicCoinScore(std::shared_ptr<IMusicCoinScore> service) {
    Registry().musicCoinScore = std::move(service);
}

std::shared_ptr<IApiFailures> ScreenWidgetServices::Failures() {
    return SlotOrDefault<DefaultFailures>(Registry().failures);
}
void ScreenWidgetServices::SetFailures(std::shared_ptr<IApiFailures> service) {
    Registry().failures = std::move(service);
}

void ScreenWidgetServices::ResetToDefaults() {
    Registry() = Slots{};
}
