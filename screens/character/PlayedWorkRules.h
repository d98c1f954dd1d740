#pragma once

#include "songs/IResultWorkRules.h"

// The work rules the song result hands a play to: those of the character the song was played for,
// pinned when the hand-over first asks for the work's mode, so that a character chosen afterwards (the
// picker, the progress of another character) never receives the outcome. The special-point result,
// which names no character, makes the pinned character the working one before it is recorded.
class PlayedWorkRules final : public IResultWorkRules {
public:
    int MissionMode() override;
    int GetWorkPush() override;
    engine::Task<int> WorkPush(PushBack pushBack) override;
    void ProgressPush(int charId, bool isClear, PushBack pushBack) override;
    engine::Task<void> DoSPChallengeResult(bool isClear, PushBack pushBack) override;
    bool IsWorkFinish() override;
    void DoWorkResult(PushBack pushBack, bool isEndClear, int charId) override;

    // The character of the play being handed over (-1 before the first hand-over).
    int Pinned() const { return pinned_; }

private:
    int Played() const;
    void MakeWorking() const;

    int pinned_ = -1;
};
