#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/events/ITriggerHandler.h"
#include "rhythm/DragTriggerRules.h"

class BasisNote;

// A trigger volume that hits the drag notes whose collider (tagged "Note") enters it.
class CheckArea_Drag : public engine::Behaviour, public engine::ITriggerHandler {
public:
    DragTriggerRules& Rules() { return rules_; }

    virtual void HitNote(BasisNote& note);
    virtual void DelayHit(BasisNote& note, float delay);
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Update() override;
    // The drag note of a collider, if it is one this area takes.
    static BasisNote* NoteOf(engine::Collider& other);

    DragTriggerRules rules_;
};

// The word-note variant: a shorter early bound, and the test repeats on every physics step while a
// collider stays inside.
class CheckArea_Word_Drag : public CheckArea_Drag {
public:
    CheckArea_Word_Drag();
    void OnTriggerStay(engine::Collider& other) override;
};
