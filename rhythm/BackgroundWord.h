#pragma once

// What the play clock needs of a background word on screen: its life status and its per-frame step.
// The background-word component derives from it.
class BackgroundWord {
public:
    enum class Status : int { Normal = 0, Death = 1, Ready = 2 };

    virtual ~BackgroundWord() = default;
    virtual void NoteUpdate() = 0;

    Status MyStatus = Status::Ready;
};
