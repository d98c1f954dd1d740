#include "screens/settings/services/SettingsScreenServices.h"

#include <utility>

#include "core/services/ServiceSlots.h"
#include "core/services/defaults/DefaultServiceLog.h"
#include "core/settings/PreferenceSystem.h"

namespace {

// Until the rhythm settings are registered: the stored levels and type, and no sound.
class DefaultRhythmSettings final : public IRhythmSettings {
public:
    float WordSpeedLv() override { return PreferenceSystem::WordSpeedLv(); }
    void SetWordSpeedLv(float level) override { PreferenceSystem::SetWordSpeedLv(level); }
    float FallSpeedLv() override { return PreferenceSystem::FallSpeedLv(); }
    void SetFallSpeedLv(float level) override { PreferenceSystem::SetFallSpeedLv(level); }
    int SEClip1_ID() override { return PreferenceSystem::SEClip1(); }
    void SetSEClip1_ID(int id) override { PreferenceSystem::SetSEClip1(id); }
    void AudioClipSet(bool /*reload*/) override { LogDefaultService("MGSESystem.AudioClipSet"); }
    void HitNoteSE() override { LogDefaultService("MGSESystem.HitNoteSE"); }
};

class DefaultRewardCodes final : public IRewardCodes {
public:
    engine::Task<ServerAPIResult> UseRewardCode(std::string /*code*/, bool /*isRepeatApi*/) override {
        LogDefaultService("RewardCodeManager.UseRewardCode");
        co_return ServerAPIResult::Fail(0, "reward codes are not available yet");
    }
};

struct Slots {
    std::shared_ptr<IRhythmSettings> rhythm;
    std::shared_ptr<IRewardCodes> rewardCodes;
    std::shared_ptr<IDeveloperToolPopup> developerTool;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<IRhythmSettings> SettingsScreenServices::RhythmSettings() {
    return SlotOrDefault<DefaultRhythmSettings>(Registry().rhythm);
}
void SettingsScreenServices::SetRhythmSettings(std::shared_ptr<IRhythmSettings> service) {
    Registry().rhythm = std::move(service);
}

std::shared_ptr<IRewardCodes> SettingsScreenServices::RewardCodes() {
    return SlotOrDefault<DefaultRewardCodes>(Registry().rewardCodes);
}
void SettingsScreenServices::SetRewardCodes(std::shared_ptr<IRewardCodes> service) {
    Registry().rewardCodes = std::move(service);
}

std::shared_ptr<IDeveloperToolPopup> SettingsScreenServices::DeveloperTool() {
    return Registry().developerTool;
}
void SettingsScreenServices::SetDeveloperTool(std::shared_ptr<IDeveloperToolPopup> popup) {
    Registry().developerTool = std::move(popup);
}

void SettingsScreenServices::ResetToDefaults() {
    Registry() = Slots{};
}
