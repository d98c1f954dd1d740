/*
 * Forwards the island's story calls to DialogueManagerBase and runs the option events itself, from
 * popup to server request to result callback. Play looks up the event row, opens the popup and,
 * once an option is chosen, starts Finish, which sends the request through the dialogue manager
 * and either reports success or hands the failure to the popups. The static FinishRandomDrama and
 * FinishSPEvent enter at Finish directly, for a choice already made. Finish is started with
 * Forget, so `done` is how a caller learns the outcome.
 */
#include "story/scheduler/StoryPoints.h"

#include <memory>
#include <utility>

#include "data/tables/manager/TableManager.h"
#include "player/services/PlayerServices.h"
#include "story/events/ChooseEventPopups.h"
#include "story/scheduler/DialogueManagerBase.h"

namespace {

// Selects the manager's request in Finish, and in Play the map and character that request is made
// for.
enum class OptionEventKind { RandomDrama, SPEvent };

// The id and the callback are taken by value because the coroutine can outlive its caller's
// arguments; a reference could dangle across the await.
engine::Task<void> Finish(OptionEventKind kind, int mapID, int CharID, std::string optionEventID,
                          int chooseIndex, bool isRepeatApi, std::function<void(bool)> done) {
    // Held in the coroutine frame, so the manager lives at least until the request has finished.
    std::shared_ptr<IDialogueManager> manager = DialogueManagerBase::Manager();
    engine::Task<ServerAPIResult> finished =
        kind == OptionEventKind::RandomDrama
            ? manager->FinishRandomDrama(mapID, CharID, optionEventID, chooseIndex, isRepeatApi)
            : manager->FinishSPEvent(mapID, CharID, optionEventID, chooseIndex, isRepeatApi);
    const ServerAPIResult result = co_await std::move(finished);
    if (result.IsSuccess) {
        if (done)
            done(true);
        co_return;
    }
    // `done` has not run yet: it is left to whichever handler is called. Both lambdas hold copies,
    // since this frame is gone once the coroutine returns. A retry passes isRepeatApi as true and
    // comes through here again if it fails too.
    PlayerServices::Popups()->DoError(
        result.FailCode, result.FailMessage,
        [kind, mapID, CharID, optionEventID, chooseIndex, done] {
            Finish(kind, mapID, CharID, optionEventID, chooseIndex, true, done).Forget();
        },
        [done] {
            PlayerServices::Popups()->ForceBackToLobby();
            if (done)
                done(false);
        });
}

// Opens the event's popup and applies the chosen option; `done` runs once.
void Play(OptionEventKind kind, int mapID, int charID, const std::string& optionEventID,
          std::function<void(bool)> done) {
    const OptionEventData* row = TableManager::OptionEventTable.GetData(optionEventID);
    // Shared, so that the copy of `once` in the popup's lambda and the one used below empty the
    // same callback.
    auto finished = std::make_shared<std::function<void(bool)>>(std::move(done));
    auto once = [finished](bool applied) {
        // Emptied before it is called, so a second call, even one made from inside the callback,
        // finds nothing to run.
        std::function<void(bool)> callback = std::exchange(*finished, nullptr);
        if (callback)
            callback(applied);
    };
    if (row == nullptr) {
        once(false);
        return;
    }
    const bool opened = ChooseEventPopups::Open(
        *row, mapID, charID, kind == OptionEventKind::RandomDrama,
        [kind, mapID, charID, once](bool isChoose, const std::string& id,
                                    const ChooseEventRequireData& record) {
            if (!isChoose) {
                once(false);
                return;
            }
            // A random drama is applied on the record's island and character, a special event on the
            // mission's.
            const bool drama = kind == OptionEventKind::RandomDrama;
            Finish(kind, drama ? record.NowMapID : mapID, drama ? record.NowUseCharacter : charID, id,
                   record.ChooseIndex, false, once)
                .Forget();
        });
    if (!opened)
        once(false);
}

}  // namespace

void StoryPoints::CheckAllDailogue(int mapID) {
    DialogueManagerBase::CheckAllDailogue(mapID);
}

void StoryPoints::MathRandomChooseEvent(int mapID) {
    DialogueManagerBase::MathRandomChooseEvent(mapID);
}

bool StoryPoints::IsReadedMapEventPoint(const std::string& dialogueID) {
    return DialogueManagerBase::IsReadedMapEventPoint(dialogueID);
}

int StoryPoints::DialogueStoryStep(const std::string& dialogueID) {
    // A dialogue for which the manager has no step gives -1.
    return DialogueManagerBase::StoryStep(dialogueID).value_or(-1);
}

void StoryPoints::Dialogue_MapEventPoint(const std::string& dialogueID, bool isReview, Action hideCallBack) {
    DialogueManagerBase::Dialogue_MapEventPoint(dialogueID, isReview, std::move(hideCallBack));
}

void StoryPoints::Dialogue_BuildingBeforeFix(int mapID, int buildingID, bool isReview, Action hideCallBack) {
    DialogueManagerBase::Dialogue_BuildingBeforeFix(mapID, buildingID, isReview, std::move(hideCallBack));
}

std::vector<IStoryPoints::RandomDramaPlace> StoryPoints::RandomDramaPlaces(int mapID) {
    return DialogueManagerBase::CloneDramaPoint_Random(mapID);
}

void StoryPoints::PlayDialogue(const std::string& dialogueID, bool isReview, Action hideCallBack) {
    DialogueManagerBase::PlayDialogue(dialogueID, isReview, std::move(hideCallBack));
}

void StoryPoints::FinishRandomDrama(int mapID, int CharID, std::string optionEventID, int chooseIndex,
                                    bool isRepeatApi, std::function<void(bool)> done) {
    Finish(OptionEventKind::RandomDrama, mapID, CharID, std::move(optionEventID), chooseIndex, isRepeatApi,
           std::move(done))
        .Forget();
}

void StoryPoints::FinishSPEvent(int mapID, int CharID, std::string optionEventID, int chooseIndex,
                                bool isRepeatApi, std::function<void(bool)> done) {
    Finish(OptionEventKind::SPEvent, mapID, CharID, std::move(optionEventID), chooseIndex, isRepeatApi,
           std::move(done))
        .Forget();
}

void StoryPoints::PlayRandomDrama(int mapID, const std::string& optionEventID,
                                  std::function<void(bool)> done) {
    // The 0 goes to the popup only; the request takes its character from the popup's record.
    Play(OptionEventKind::RandomDrama, mapID, 0, optionEventID, std::move(done));
}

void StoryPoints::PlaySPEvent(int mapID, int charID, const std::string& optionEventID,
                              std::function<void(bool)> done) {
    Play(OptionEventKind::SPEvent, mapID, charID, optionEventID, std::move(done));
}
