#include <algorithm>
#include <cmath>

#include "core/settings/MGSetting.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/WorldText.h"
#include "rhythm/BRIMMainGame.h"
#include "rhythm/DoubleLine.h"
#include "rhythm/FallNote.h"
#include "rhythm/MGTrackSetting.h"
#include "rhythm/NoteTemplates.h"
#include "rhythm/Note_Word2.h"
#include "rhythm/Note_WordBg.h"
#include "rhythm/StageTemplates.h"

namespace {

constexpr const char* UndefinedKindLog = "未定義的游標類型";

// The styled name of a template when it exists, else empty.
std::string Found(const char* group, const char* base) {
    const std::string name = NoteTemplates::Styled(base, MGSetting::NoteStyle());
    return engine::Templates::Has(group, name) ? name : std::string();
}

// One family's pools of the note kinds.
template <typename T>
struct KindPools {
    NoteObjectPool<T>* normal;
    NoteObjectPool<T>* big;
    NoteObjectPool<T>* ex;
    NoteObjectPool<T>* drag;
    NoteObjectPool<T>* arrow;
    NoteObjectPool<T>* hold;
};

// The pool a note of the kind is taken from: a big note without its template is played as a tap; a
// kind without a pool logs and gives none.
template <typename T>
NoteObjectPool<T>* PoolOfKind(NoteType kind, const KindPools<T>& pools) {
    switch (kind) {
        case NoteType::DragNote:
            return pools.drag;
        case NoteType::Normal:
            return pools.normal;
        case NoteType::Double:
            return pools.ex;
        case NoteType::ArrowNote:
            return pools.arrow;
        case NoteType::HoldNote:
            return pools.hold;
        case NoteType::BigNote:
            return pools.big->Size() > 0 ? pools.big : pools.normal;
        default:
            engine::Log::Warning(UndefinedKindLog);
            return nullptr;
    }
}

// The taken note in the play's list, or "NOTE不足" when its pool ran dry.
template <typename T>
T* Listed(T* note, std::vector<BasisNote*>& active) {
    if (note == nullptr) {
        engine::Log::Warning("NOTE不足");
        return nullptr;
    }
    active.push_back(note);
    return note;
}

float DragAngleOf(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length < 1e-15f)
        return 0.0f;
    return std::acos(std::clamp(d.z / length, -1.0f, 1.0f)) * 57.29578f;
}

// How far from the screen's top and bottom edges a background word's letters stay, in pixels of the
// 1080-high screen: clear of the time bar and its marker, and room for the word's growth as it goes.
constexpr float WordEdgeMargin = 32.0f;

// Moves a background word along the field so that its letters, as the camera shows them, lie between
// the screen's top and bottom edges (a word the chart places at the field's edge would be cut).
void KeepLettersOnScreen(engine::Transform& word, engine::WorldText& text, const engine::Camera& camera) {
    const engine::Transform& at = text.GetTransform();
    const float units = text.UnitsPerPixel();
    // The word is one line in the middle of its box: its letters lie within the line's ascent and
    // descent around the box's middle. Read from the font's line metrics (kept per size since the pool
    // was made), not from a layout, so a word shown during a play allocates nothing.
    const engine::LineMetrics line = text.GetFont().Line(text.Settings().fontSize);
    const float half = (line.ascent + line.descent) * 0.5f;
    float low = 1e9f, high = -1e9f;
    for (const float y : {half, -half}) {
        const engine::Vector3 screen = camera.WorldToScreenPoint(at.TransformPoint({0.0f, y * units, 0.0f}));
        low = std::min(low, screen.y);
        high = std::max(high, screen.y);
    }
    if (high < low)
        return;
    const float height = static_cast<float>(engine::Platform::ScreenHeight());
    const float margin = WordEdgeMargin * height / 1080.0f;
    float shift = 0.0f;
    if (high > height - margin)
        shift = height - margin - high;
    else if (low < margin)
        shift = margin - low;
    if (shift == 0.0f)
        return;
    const engine::Vector3 here = camera.WorldToScreenPoint(word.Position());
    const engine::Vector3 along =
        camera.WorldToScreenPoint(word.Position() + engine::Vector3{0.0f, 0.0f, 1.0f});
    const float perUnit = along.y - here.y;
    if (std::abs(perUnit) < 1e-4f)
        return;
    word.SetPosition(word.Position() + engine::Vector3{0.0f, 0.0f, shift / perUnit});
}

}  // namespace

void BRIMMainGame::NoteTemplateLoad() {
    if (!engine::Templates::Has(NoteTemplates::Group,
                                NoteTemplates::Styled(NoteTemplates::WordNote, MGSetting::NoteStyle())))
        NoteTemplates::Register();
    if (!engine::Templates::Has(StageTemplates::Group,
                                NoteTemplates::Styled(StageTemplates::DoubleLine, MGSetting::NoteStyle())))
        StageTemplates::Register();
    const char* notes = NoteTemplates::Group;
    Templates.Note = Found(notes, NoteTemplates::WordNote);
    Templates.EXNote = Found(notes, NoteTemplates::WordEXNote);
    Templates.BigNote = Found(notes, NoteTemplates::WordBigNote);
    Templates.DragNote = Found(notes, NoteTemplates::WordDragNote);
    Templates.ArrowNote = Found(notes, NoteTemplates::WordArrowNote);
    Templates.HoldNote = Found(notes, NoteTemplates::WordHoldNote);
    Templates.BgNote = Found(notes, NoteTemplates::WordBgNote);
    Templates.MainTipPiont = Found(notes, NoteTemplates::MainTipPiont);
    Templates.TipPiontObj = Found(notes, NoteTemplates::TipPiontObj);
    Templates.DoubleLine = Found(StageTemplates::Group, StageTemplates::DoubleLine);
    Templates.FallNote = Found(notes, NoteTemplates::FallNoteA);
    Templates.FallEXNote = Found(notes, NoteTemplates::FallEXNote);
    Templates.FallBigNote = Found(notes, NoteTemplates::FallBigNote);
    Templates.FallDragNote = Found(notes, NoteTemplates::FallDragNote);
    Templates.FallArrowNote = Found(notes, NoteTemplates::FallArrowNote);
    Templates.FallHoldNote = Found(notes, NoteTemplates::FallHoldNote);
}

template <typename T>
NoteObjectPool<T> BRIMMainGame::MakeNotePool(std::string busyWarning, const std::string& name, int count,
                                             engine::Vector3 BRIMMainGame::*start) {
    typename NoteObjectPool<T>::Factory factory;
    if (!name.empty()) {
        factory = [this, holder = Pool.Get(), name, start]() -> T* {
            T* note = engine::Templates::InstantiateAs<T>(NoteTemplates::Group, name, holder);
            if (note != nullptr)
                note->StartPos = this->*start;
            return note;
        };
    }
    NoteObjectPool<T> pool(std::move(busyWarning), std::move(factory));
    pool.Build(count);
    return pool;
}

void BRIMMainGame::NotePoolInitial() {
    engine::GameObject* holder = Pool.Get();
    auto word = [this](const char* warning, const std::string& name, int count) {
        return MakeNotePool<Note_Word2>(warning, name, count, &BRIMMainGame::OriginPosition);
    };
    NotePool = word("一般游標不足", Templates.Note, 60);
    BigNotePool = word("一般游標不足", Templates.BigNote, 20);
    EXNotePool = word("雙擊游標不足", Templates.EXNote, 60);
    DragNotePool = word("小游標不足", Templates.DragNote, 100);
    UseLookNextNote = DragNotePool.Size() > 0 && DragNotePool.At(0)->LookNextNote;
    ArrowNotePool = word("箭頭游標不足", Templates.ArrowNote, 40);
    HoldNotePool = word("長壓游標不足", Templates.HoldNote, 40);

    BgNotePool.clear();
    if (!Templates.BgNote.empty()) {
        for (int i = 0; i < BgNotePoolSize; ++i) {
            Note_WordBg* bg =
                engine::Templates::InstantiateAs<Note_WordBg>(NoteTemplates::Group, Templates.BgNote, holder);
            if (bg == nullptr)
                break;
            bg->StartPos = OriginPosition;
            // The font keeps its line metrics per size from their first reading: read those of every
            // size a background word takes now, not in a play frame.
            if (bg->WordText != nullptr) {
                for (const char* sample : {"ab", "abc", "\u3042\u3044\u3046", "abcd", "abcde"})
                    bg->WordText->GetFont().Line(Note_Word2::FontSizeOf(sample, true));
            }
            BgNotePool.push_back(bg);
        }
    }
    DoubleLinePool.clear();
    if (!Templates.DoubleLine.empty()) {
        for (int i = 0; i < DoubleLinePoolSize; ++i) {
            DoubleLine* line = engine::Templates::InstantiateAs<DoubleLine>(
                StageTemplates::Group, Templates.DoubleLine, LinePool.Get());
            if (line == nullptr)
                break;
            line->StartPos = engine::Vector3{};
            DoubleLinePool.push_back(line);
        }
    }
}

void BRIMMainGame::FallNotePoolInitial() {
    auto fall = [this](const char* warning, const std::string& name, int count) {
        return MakeNotePool<FallNote>(warning, name, count, &BRIMMainGame::OriginPositionFall);
    };
    FallNotePool = fall("下落一般游標不足", Templates.FallNote, 60);
    FallBigNotePool = fall("一般游標不足", Templates.FallBigNote, 20);
    FallEXNotePool = fall("下落游標B不足", Templates.FallEXNote, 60);
    FallDragNotePool = fall("下落小游標不足", Templates.FallDragNote, 100);
    FallArrowNotePool = fall("下落箭頭游標不足", Templates.FallArrowNote, 40);
    FallHoldNotePool = fall("下落長壓游標不足", Templates.FallHoldNote, 40);
}

template <typename T>
T* BRIMMainGame::Prepare(T* note, GameNoteData& row) {
    if (note == nullptr)
        return nullptr;
    note->isLinke = row.isLinke;
    note->GetTransform().SetPosition(OriginPosition + row.Pos);
    note->RestNote(row);
    return note;
}

Note_Word2* BRIMMainGame::AddNote(GameNoteData& row) {
    const NoteType kind = static_cast<NoteType>(row.Type);
    NoteObjectPool<Note_Word2>* pool = PoolOfKind<Note_Word2>(
        kind, {&NotePool, &BigNotePool, &EXNotePool, &DragNotePool, &ArrowNotePool, &HoldNotePool});
    if (pool == nullptr)
        return nullptr;
    Note_Word2* note = Prepare(pool->Take(), row);
    if (note != nullptr && kind == NoteType::DragNote && UseLookNextNote) {
        const size_t next = static_cast<size_t>(GameNoteId) + 1;
        if (GameNoteId >= 0 && next < GameNoteDatas.size() && GameNoteDatas[next]->Type == row.Type) {
            const GameNoteData& current = *GameNoteDatas[static_cast<size_t>(GameNoteId)];
            DragAngle = DragAngleOf(current.Pos, GameNoteDatas[next]->Pos);
            if (current.Pos.x > GameNoteDatas[next]->Pos.x)
                DragAngle = 360.0f - DragAngle;
        }
        note->GetTransform().SetLocalEulerAngles({90.0f, DragAngle, 0.0f});
    }
    return Listed(note, Field.ActiveNoteList);
}

FallNote* BRIMMainGame::PrepareFall(FallNote* note, GameNoteData& row) {
    if (note == nullptr)
        return nullptr;
    note->isLinke = row.isLinke;
    const int lane = MGTrackSetting::GetTrackId(TrackType::Fall, static_cast<float>(row.trackPos));
    note->StartPos =
        OriginPositionFall + engine::Vector3{25.0f * static_cast<float>(lane) - 100.0f, 0.0f, 0.0f};
    note->RestNote(row);
    return note;
}

FallNote* BRIMMainGame::AddFallNote(GameNoteData& row) {
    NoteObjectPool<FallNote>* pool = PoolOfKind<FallNote>(
        static_cast<NoteType>(row.Type), {&FallNotePool, &FallBigNotePool, &FallEXNotePool, &FallDragNotePool,
                                          &FallArrowNotePool, &FallHoldNotePool});
    if (pool == nullptr)
        return nullptr;
    return Listed(PrepareFall(pool->Take(), row), Field.ActiveFallNoteList);
}

void BRIMMainGame::AddBgNote(GameNoteData& row) {
    const float hold = row.Type == static_cast<int>(NoteType::HoldNote) ? row.NoteValue : 0.0f;
    if (BgNotePool.empty()) {
        engine::Log::Warning("Note_WordBg不足");
        return;
    }
    if (BgNotePoolID >= static_cast<int>(BgNotePool.size()))
        BgNotePoolID = 0;
    Note_WordBg* word = BgNotePool[static_cast<size_t>(BgNotePoolID)];
    if (word->GetGameObject().ActiveSelf()) {
        engine::Log::Warning("Note_WordBg不足");
        return;
    }
    word->GetTransform().SetPosition(OriginPosition + row.Pos);
    word->SetField(&Field);
    word->ShowWord(row.word, hold);
    if (MainCamera && word->WordText != nullptr) {
        // Measured at the size the word grows to, not the size its entrance starts from.
        engine::Transform& text = word->WordText->GetTransform();
        const engine::Vector3 entrance = text.LocalScale();
        text.SetLocalScale(word->WordOrgScale);
        KeepLettersOnScreen(word->GetTransform(), *word->WordText, *MainCamera);
        text.SetLocalScale(entrance);
    }
    BgNotePoolID = (BgNotePoolID + 1) % static_cast<int>(BgNotePool.size());
    Field.ActiveBgNoteList.push_back(word);
}

DoubleLine* BRIMMainGame::CreationDoubleLine(engine::Vector3 first, engine::Vector3 second, Note_Word2& newer,
                                             Note_Word2& older) {
    if (DoubleLinePool.empty())
        return nullptr;
    if (DoubleLineID >= static_cast<int>(DoubleLinePool.size()))
        DoubleLineID = 0;
    const int index = DoubleLineID;
    DoubleLine* line = DoubleLinePool[static_cast<size_t>(index)];
    DoubleLineID = (DoubleLineID + 1) % static_cast<int>(DoubleLinePool.size());
    if (line->MyState != DoubleLine::State::Ready)
        return nullptr;
    line->Show(first, second);
    // Small enough to be kept without an allocation; the pool lives as long as the stage.
    auto close = [this, index] { DoubleLinePool[static_cast<size_t>(index)]->Close(); };
    newer.OnEndEvent = close;
    older.OnEndEvent = close;
    return line;
}
