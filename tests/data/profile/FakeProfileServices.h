/*
 * Gives the profile recording services to call, so a test can read back which dialogues, notices,
 * tutorials and progress changes it asked for. Install registers them with ProfileServices and
 * UiServices. One Popups object plays three roles, so dialogues, notices and tutorials share a
 * single pending close callback, and a test walks through a chain of them with Close. Dialogue
 * also writes the new progress into the profile, so later reads of MainProgress see it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/profile/LocalSaveDataSystem.h"
#include "data/profile/services/ProfileServices.h"
#include "data/save/getters/DialogueManager_Getter_Client.h"
#include "ui/services/UiServices.h"

namespace profile_test {

// Records what the profile asks of higher folders. Popups stay open until the test closes them.
struct FakeProfileServices {
    struct Dialogue : IDialogueManager {
        std::vector<int> targets;
        IDialogueManager_Getter& DialogueManager_Getter() override { return getter; }
        engine::Task<void> SetMainProgress(int target, bool isRepeatApi) override {
            targets.push_back(target);
            // Stays true once a single call has asked for a repeat.
            repeatApi = repeatApi || isRepeatApi;
            LocalSaveDataSystem::PlayerInfoData().MainProgress = target;
            co_return;
        }
        DialogueManager_Getter_Client getter;
        bool repeatApi = false;
    };
    struct Popups : IDialoguePopup, IMessageCatalogue, ITutorialPopup {
        std::vector<std::string> dialogues;
        std::vector<std::string> notices;
        std::vector<int> tutorials;
        // Holds one callback only: a popup shown while another is open replaces it, and the
        // earlier callback is not run.
        std::function<void()> pendingClose;
        void Show(const std::string& id, bool isTest, bool isReview, std::function<void()> onHide) override {
            // Flags become suffixes, so "M0_2_0" shown as a test is recorded as "M0_2_0+test".
            dialogues.push_back(id + (isTest ? "+test" : "") + (isReview ? "+review" : ""));
            pendingClose = std::move(onHide);
        }
        void Notice(const std::string& table, const std::string& key, Action onClose) override {
            // Keys of the table "UI" are recorded bare, as in "MTip2"; a key of another table gets
            // the table's name and a slash in front.
            notices.push_back(table == "UI" ? key : table + "/" + key);
            pendingClose = std::move(onClose);
        }
        void DataTransmissionFailed(std::function<void(int)>) override {}
        void ConflictRequest(Action) override {}
        engine::Task<void> PoorConnection(Action) override { co_return; }
        engine::Task<void> CallFailed(int, Action) override { co_return; }
        void GameUpdateInfo(Action) override {}
        void Tutorial(int id, std::function<void()> onClose) override {
            tutorials.push_back(id);
            pendingClose = std::move(onClose);
        }
        // Closes the popup shown last; false when none is open.
        bool Close() {
            if (!pendingClose)
                return false;
            // The slot is emptied before the callback runs, because the callback may show the next
            // popup and fill the slot again, as a notice followed by a tutorial does. Clearing it
            // afterwards would lose that popup's callback. The explicit null is needed since a
            // moved-from std::function has no specified content.
            auto close = std::move(pendingClose);
            pendingClose = nullptr;
            close();
            return true;
        }
    };
    struct Songs : ISongUnlocks {
        int resets = 0;
        int replaces = 0;
        float rating = 0.0f;
        void UnlockEventReset() override { ++resets; }
        void UnlockEventReplace() override { ++replaces; }
        float HighestRating() const override { return rating; }
    };
    struct Network : INetworkReachability {
        bool reachable = true;
        bool IsReachable() const override { return reachable; }
    };

    std::shared_ptr<Dialogue> dialogue = std::make_shared<Dialogue>();
    std::shared_ptr<Popups> popups = std::make_shared<Popups>();
    std::shared_ptr<Songs> songs = std::make_shared<Songs>();
    std::shared_ptr<Network> network = std::make_shared<Network>();
    int noticeSounds = 0;

    void Install() {
        ProfileServices::SetDialogueManager(dialogue);
        ProfileServices::SetDialoguePopup(popups);
        UiServices::SetMessages(popups);
        ProfileServices::SetTutorialPopup(popups);
        ProfileServices::SetSongUnlocks(songs);
        ProfileServices::SetNetwork(network);
        // The lambda keeps this object's address, so the object has to stay in place for as long
        // as the sound may be played.
        ProfileServices::SetNoticeSound([this] { ++noticeSounds; });
    }
};

}  // namespace profile_test
