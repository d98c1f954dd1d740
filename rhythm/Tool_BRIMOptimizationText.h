#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Text.h"
#include "rhythm/GameNoteData.h"

// Warms the fonts before a play: every word the chart will show is written into hidden texts, one
// per text style (note words of one character, of two or three, of three kana or kanji-range
// characters; big words of up to two, three, four or more), and, when there is a render device, its
// glyphs are rendered once at those sizes, so that no glyph is first drawn while the music plays.
class Tool_BRIMOptimizationText : public engine::Behaviour {
public:
    static constexpr std::array<int, 3> NoteTextSizes{85, 70, 65};
    static constexpr std::array<int, 3> BigTextSizes{270, 200, 150};

    std::array<engine::ObjRef<engine::ui::Text>, 3> OptimizationNoteText;
    std::array<engine::ObjRef<engine::ui::Text>, 3> OptimizationBigText;
    engine::ObjRef<engine::ui::Text> OptimizationComboGrade;
    engine::ObjRef<engine::ui::Text> OptimizationText_Start;

    struct Texts {
        std::array<std::string, 3> note;
        std::array<std::string, 3> big;
    };
    // The six texts of a chart's rows.
    static Texts TextsOf(const std::vector<const GameNoteData*>& GameNoteDatas,
                         const std::vector<const GameNoteData*>& BigWordDatas,
                         const std::vector<const GameNoteData*>& BgNoteDatas);

    void Optimization(const std::vector<const GameNoteData*>& GameNoteDatas,
                      const std::vector<const GameNoteData*>& BigWordDatas,
                      const std::vector<const GameNoteData*>& BgNoteDatas);
    const Texts& Last() const { return last_; }

    static Tool_BRIMOptimizationText& Build(engine::GameObject& parent);

private:
    Texts last_;
};
