/*
 * Stands in for the work families and the player popups in the work tests, replacing server calls
 * and windows with records the test can read. Each family method passes its name and arguments to
 * Record or Finish, which append one line of text to calls and return the current answer. Failures
 * are stored with their two actions, so the test plays the part of the player by running one of
 * them. Nothing here clears the records, so a test with several cases has to do that itself.
 */
#pragma once

#include <string>
#include <vector>

#include "player/services/IPlayerPopups.h"
#include "player/services/IWorkFamilyOperations.h"

namespace player_test {

// Every call of the work families, with an answer the test sets; finishes call their reward callback
// with true as the reward popup would when it closes.
class RecordingFamilies final : public IWorkFamilyOperations {
public:
    // One line per call: the name, the character, a value for skips and progress pushes, and "
    // repeat" when the repeat flag is set, as in "SkipExplore 6 -663 repeat". Tests compare these
    // texts exactly, so a change of format breaks them.
    std::vector<std::string> calls;
    // Shared by all the methods and kept until the test sets another, so a failure set here also
    // hits later calls.
    ServerAPIResult answer = ServerAPIResult::Success();

    // The seconds are recorded as they arrive, sign included, which lets a test see that the
    // caller negated them.
    engine::Task<ServerAPIResult> SkipExplore(int CharID, int SkipSec, bool isRepeatApi) override {
        return Record("SkipExplore", CharID, SkipSec, isRepeatApi);
    }
    engine::Task<ServerAPIResult> FinishExplore_Song(int CharID, RewardCallBack cb,
                                                     bool isRepeatApi) override {
        return Finish("FinishExplore_Song", CharID, std::move(cb), isRepeatApi);
    }
    engine::Task<ServerAPIResult> SkipUpgrade(int CharID, int SkipSec, bool isRepeatApi) override {
        return Record("SkipUpgrade", CharID, SkipSec, isRepeatApi);
    }
    engine::Task<ServerAPIResult> FinishUpgrade_Song(int CharID, RewardCallBack cb,
                                                     bool isRepeatApi) override {
        return Finish("FinishUpgrade_Song", CharID, std::move(cb), isRepeatApi);
    }
    engine::Task<ServerAPIResult> SkipHuntArea(int CharID, int SkipSec, bool isRepeatApi) override {
        return Record("SkipHuntArea", CharID, SkipSec, isRepeatApi);
    }
    // The unnamed flag is accepted for the interface and left out of the record, so tests can't
    // tell its two values apart.
    engine::Task<ServerAPIResult> FinishHuntArea_Song(int CharID, bool, RewardCallBack cb,
                                                      bool isRepeatApi) override {
        return Finish("FinishHuntArea_Song", CharID, std::move(cb), isRepeatApi);
    }
    engine::Task<ServerAPIResult> SkipMissionPoint(int CharID, int SkipSec, bool isRepeatApi) override {
        return Record("SkipMissionPoint", CharID, SkipSec, isRepeatApi);
    }
    // The flag becomes 1 or 0 to share the number format of the skips.
    engine::Task<ServerAPIResult> WorkProgressPush(int CharID, bool isClear, bool isRepeatApi) override {
        return Record("WorkProgressPush", CharID, isClear ? 1 : 0, isRepeatApi);
    }
    engine::Task<ServerAPIResult> FinishMissionPoint_Song(int CharID, bool, RewardCallBack cb,
                                                          bool isRepeatApi) override {
        return Finish("FinishMissionPoint_Song", CharID, std::move(cb), isRepeatApi);
    }
    engine::Task<ServerAPIResult> FinishGameTask_Song(int CharID, bool, RewardCallBack cb,
                                                      bool isRepeatApi) override {
        return Finish("FinishGameTask_Song", CharID, std::move(cb), isRepeatApi);
    }
    engine::Task<ServerAPIResult> FinishActivityTask_Song(int CharID, bool, RewardCallBack cb,
                                                          bool isRepeatApi) override {
        return Finish("FinishActivityTask_Song", CharID, std::move(cb), isRepeatApi);
    }
    engine::Task<ServerAPIResult> StartFestival(int CharID, bool, RewardCallBack cb,
                                                bool isRepeatApi) override {
        return Finish("StartFestival", CharID, std::move(cb), isRepeatApi);
    }

private:
    // The name is taken by value, so the coroutine owns its text and doesn't depend on the
    // caller's temporary.
    engine::Task<ServerAPIResult> Record(std::string name, int CharID, int value, bool isRepeatApi) {
        calls.push_back(name + " " + std::to_string(CharID) + " " + std::to_string(value) +
                        (isRepeatApi ? " repeat" : ""));
        co_return answer;
    }
    engine::Task<ServerAPIResult> Finish(std::string name, int CharID, RewardCallBack cb, bool isRepeatApi) {
        calls.push_back(name + " " + std::to_string(CharID) + (isRepeatApi ? " repeat" : ""));
        // The callback runs before the task delivers its answer, so a caller sees the reward close
        // first and the finish return second. After a failed answer it isn't called, and an empty
        // callback is skipped.
        if (answer.IsSuccess && cb)
            cb(true);
        co_return answer;
    }
};

// The failure handlers and scene exits as the test drives them.
class RecordingPlayerPopups final : public IPlayerPopups {
public:
    // Both actions are kept unrun: repeat sends the request again, continuation gives up.
    struct Failure {
        int code;
        std::string message;
        Action repeat;
        Action continuation;
    };
    std::vector<Failure> failures;
    int lobbyExits = 0;

    engine::Task<void> ShowMapLevelUp(int, Action hide) override {
        // Closes at once, so a caller waiting for the popup to hide goes on without a frame
        // passing.
        if (hide)
            hide();
        co_return;
    }
    void DoError(int code, const std::string& message, Action repeat, Action continuation) override {
        failures.push_back({code, message, std::move(repeat), std::move(continuation)});
    }
    void ForceBackToLobby() override { ++lobbyExits; }
};

}  // namespace player_test
