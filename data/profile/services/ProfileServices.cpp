#include "data/profile/services/ProfileServices.h"

#include <string>

#include "core/base/SingletonReset.h"
#include "core/services/ServiceSlots.h"
#include "core/sound/SoundManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/save/getters/DialogueManager_Getter_Client.h"
#include "engine/base/Log.h"

namespace {

// Until the story rules register: the main progress in the local save, nothing else.
class LocalDialogueManager : public IDialogueManager {
public:
    IDialogueManager_Getter& DialogueManager_Getter() override { return getter_; }
    engine::Task<void> SetMainProgress(int targetProgress, bool) override {
        engine::Task<void> stored = getter_.SetMainProgress(targetProgress);
        co_await std::move(stored);
    }

private:
    DialogueManager_Getter_Client getter_;
};

class ClosingDialoguePopup : public IDialoguePopup {
public:
    void Show(const std::string& dialogueID, bool, bool, std::function<void()> onHide) override {
        engine::Log::Message("PopupUI_Dialogue is not available: " + dialogueID);
        if (onHide)
            onHide();
    }
};

class ClosingMessageManager : public IMessageManager {
public:
    void NoticeMessage(const std::string& key, std::function<void()> onClose) override {
        engine::Log::Message("MessageManager.NoticeMessage is not available: " + key);
        if (onClose)
            onClose();
    }
};

class ClosingTutorialPopup : public ITutorialPopup {
public:
    void Tutorial(int tutorialID, std::function<void()> onClose) override {
        engine::Log::Message("PopupUIManager.Tutorial is not available: " + std::to_string(tutorialID));
        if (onClose)
            onClose();
    }
};

class NoSongUnlocks : public ISongUnlocks {
public:
    void UnlockEventReset() override {}
    void UnlockEventReplace() override {}
    float HighestRating() const override { return 0.0f; }
};

class ReachableNetwork : public INetworkReachability {
public:
    bool IsReachable() const override { return true; }
};

struct Slots {
    std::shared_ptr<IDialogueManager> dialogueManager;
    std::shared_ptr<IDialoguePopup> dialoguePopup;
    std::shared_ptr<IMessageManager> messageManager;
    std::shared_ptr<ITutorialPopup> tutorialPopup;
    std::shared_ptr<ISongUnlocks> songUnlocks;
    std::shared_ptr<INetworkReachability> network;
    std::function<void()> noticeSound;
};

Slots& TheSlots() {
    static Slots slots;
    static const bool registered = [] {
        SingletonReset::Register([] { ProfileServices::ResetToDefaults(); });
        return true;
    }();
    (void)registered;
    return slots;
}

template <typename Default, typename Interface>
Interface& OrDefault(std::shared_ptr<Interface>& slot) {
    return *SlotOrDefault<Default>(slot);
}

}  // namespace

IDialogueManager& ProfileServices::DialogueManager() {
    return OrDefault<LocalDialogueManager>(TheSlots().dialogueManager);
}
void ProfileServices::SetDialogueManager(std::shared_ptr<IDialogueManager> service) {
    TheSlots().dialogueManager = std::move(service);
}

IDialoguePopup& ProfileServices::DialoguePopup() {
    return OrDefault<ClosingDialoguePopup>(TheSlots().dialoguePopup);
}
void ProfileServices::SetDialoguePopup(std::shared_ptr<IDialoguePopup> service) {
    TheSlots().dialoguePopup = std::move(service);
}

IMessageManager& ProfileServices::MessageManager() {
    return OrDefault<ClosingMessageManager>(TheSlots().messageManager);
}
void ProfileServices::SetMessageManager(std::shared_ptr<IMessageManager> service) {
    TheSlots().messageManager = std::move(service);
}

ITutorialPopup& ProfileServices::TutorialPopup() {
    return OrDefault<ClosingTutorialPopup>(TheSlots().tutorialPopup);
}
void ProfileServices::SetTutorialPopup(std::shared_ptr<ITutorialPopup> service) {
    TheSlots().tutorialPopup = std::move(service);
}

ISongUnlocks& ProfileServices::SongUnlocks() {
    return OrDefault<NoSongUnlocks>(TheSlots().songUnlocks);
}
void ProfileServices::SetSongUnlocks(std::shared_ptr<ISongUnlocks> service) {
    TheSlots().songUnlocks = std::move(service);
}

INetworkReachability& ProfileServices::Network() {
    return OrDefault<ReachableNetwork>(TheSlots().network);
}
void ProfileServices::SetNetwork(std::shared_ptr<INetworkReachability> service) {
    TheSlots().network = std::move(service);
}

void ProfileServices::PlayNoticeSound() {
    auto& play = TheSlots().noticeSound;
    if (play) {
        play();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::Notice);
}
void ProfileServices::SetNoticeSound(std::function<void()> play) {
    TheSlots().noticeSound = std::move(play);
}

void ProfileServices::ResetToDefaults() {
    TheSlots() = Slots{};
}
