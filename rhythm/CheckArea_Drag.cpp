/*
 * Resolves trigger contacts to notes and passes those to rules_, which also gets its frame update
 * from here.
 */
#include "rhythm/CheckArea_Drag.h"

#include "engine/core/GameObject.h"
#include "engine/events/Collider.h"
#include "rhythm/NoteComponent.h"

// The tag is read from the collider's own object, while the note may sit on a parent; null means
// the contact is ignored.
BasisNote* CheckArea_Drag::NoteOf(engine::Collider& other) {
    engine::GameObject& object = other.GetGameObject();
    if (!object.CompareTag("Note"))
        return nullptr;
    return object.GetComponentInParent<NoteComponent>();
}

void CheckArea_Drag::HitNote(BasisNote& note) {
    rules_.HitNote(note);
}

// The hit goes to the rules at once, whatever the delay.
void CheckArea_Drag::DelayHit(BasisNote& note, float delay) {
    (void)delay;
    rules_.HitNote(note);
}

void CheckArea_Drag::OnTriggerEnter(engine::Collider& other) {
    if (BasisNote* note = NoteOf(other))
        HitNote(*note);
}

void CheckArea_Drag::Update() {
    rules_.Update();
}

CheckArea_Word_Drag::CheckArea_Word_Drag() {
    rules_.UseWordValues();
}

void CheckArea_Word_Drag::OnTriggerStay(engine::Collider& other) {
    if (BasisNote* note = NoteOf(other))
        HitNote(*note);
}
