#pragma once

#include <vector>

#include "engine/base/Vector3.h"
#include "rhythm/NoteKinds.h"
#include "rhythm/Vector3Int.h"

class BasisNote;

// One note as the chart tools describe it.
class BasisNoteData {
public:
    using NoteType = ::NoteType;
    // Two notes closer in time than this count as simultaneous.
    static constexpr float MiniLinkTime = 0.01f;

    int ID = 0;
    engine::Vector3 Pos{};
    float MusicTime = 0.0f;
    NoteType Type = NoteType::Normal;
    float NoteValue = 0.0f;
    Vector3Int SPValue{};
    bool isLinke = false;

    BasisNoteData() = default;
    BasisNoteData(int id, engine::Vector3 pos, float musicTime, NoteType type, float noteValue)
        : ID(id), Pos(pos), MusicTime(musicTime), Type(type), NoteValue(noteValue) {}
    explicit BasisNoteData(const BasisNote& note) { NoteDataSet(note); }
    virtual ~BasisNoteData() = default;

    // Copies a live note: its world position, time, kind, id and special values; the value by kind
    // (EX 1, arrow its angle, hold and show notes their length, else 0).
    virtual void NoteDataSet(const BasisNote& note);
};

// A note with its sound-effect ids and times (the down-moving notes of the older chart mode).
class NoteData : public BasisNoteData {
public:
    std::vector<int> SEID;
    std::vector<float> SETime;

    using BasisNoteData::BasisNoteData;
    // A live note; a down-moving note's sound ids and times come along.
    explicit NoteData(const BasisNote& note) { NoteDataSet(note); }

    void NoteDataSet(const BasisNote& note) override;
};
