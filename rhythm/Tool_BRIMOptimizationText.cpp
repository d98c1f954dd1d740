/*
 * Sorts the words of a chart by length into six texts and renders their glyphs ahead of the play.
 * Build makes the hidden labels, and Optimization then fills them from TextsOf and warms each text
 * at the size of its style. The order of the three slots is shared by the texts, the labels and
 * the size tables, so a change to one has to be made in all.
 */
#include "rhythm/Tool_BRIMOptimizationText.h"

#include "core/util/Utf8Text.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/SceneRenderer.h"
#include "ui/flow/FlowLayout.h"

namespace {

// The word's code points (at most `limit` + 1 are read).
std::vector<char32_t> CodePoints(const std::string& word, size_t limit) {
    std::vector<char32_t> points;
    size_t at = 0;
    // Reading one point past the limit lets callers tell longer words apart without decoding them
    // whole: with a limit of 3, a word of ten characters gives 4 points.
    while (at < word.size() && points.size() <= limit)
        points.push_back(Utf8Text::Next(word, at));
    return points;
}

// Both ends belong to the range. Hiragana and katakana lie inside, while of the main kanji block,
// which starts at U+4E00, only the first character passes. An empty list passes too, so callers
// test the length first.
bool AllInKanaRange(const std::vector<char32_t>& points) {
    for (char32_t c : points)
        if (c < 0x0800 || c > 0x4E00)
            return false;
    return true;
}

void WarmGlyphs(const std::string& text, int size) {
    engine::RenderDevice* device = engine::SceneRenderer::Device();
    if (device == nullptr || text.empty())
        return;
    engine::GlyphCache& glyphs = engine::FontLibrary::Glyphs(*device);
    size_t at = 0;
    while (at < text.size())
        glyphs.Get(Utf8Text::Next(text, at), size, false);
}

}  // namespace

Tool_BRIMOptimizationText::Texts Tool_BRIMOptimizationText::TextsOf(
    const std::vector<const GameNoteData*>& GameNoteDatas,
    const std::vector<const GameNoteData*>& BigWordDatas,
    const std::vector<const GameNoteData*>& BgNoteDatas) {
    Texts texts;
    for (const GameNoteData* row : BgNoteDatas) {
        const auto points = CodePoints(row->word, 3);
        // This test has to come before the general one for three characters. Only background words
        // are split this way: three katakana go to note[2] here, but to note[1] when they come
        // from GameNoteDatas. Empty words and words of four or more are left out.
        if (points.size() == 3 && AllInKanaRange(points))
            texts.note[2] += row->word;
        else if (points.size() == 3 || points.size() == 2)
            texts.note[1] += row->word;
        else if (points.size() == 1)
            texts.note[0] += row->word;
    }
    for (const GameNoteData* row : GameNoteDatas) {
        const auto points = CodePoints(row->word, 3);
        if (points.size() == 1)
            texts.note[0] += row->word;
        else if (points.size() == 2 || points.size() == 3)
            texts.note[1] += row->word;
    }
    for (const GameNoteData* row : BigWordDatas) {
        const auto points = CodePoints(row->word, 3);
        if (points.size() == 3)
            texts.big[1] += row->word;
        else if (points.size() > 3)
            texts.big[2] += row->word;
        else
            texts.big[0] += row->word;
    }
    return texts;
}

void Tool_BRIMOptimizationText::Optimization(const std::vector<const GameNoteData*>& GameNoteDatas,
                                             const std::vector<const GameNoteData*>& BigWordDatas,
                                             const std::vector<const GameNoteData*>& BgNoteDatas) {
    last_ = TextsOf(GameNoteDatas, BigWordDatas, BgNoteDatas);
    for (size_t i = 0; i < 3; ++i) {
        if (OptimizationNoteText[i])
            OptimizationNoteText[i]->SetText(last_.note[i]);
        if (OptimizationBigText[i])
            OptimizationBigText[i]->SetText(last_.big[i]);
        // Runs even when the labels were not built, since the glyph cache needs only the text and
        // the size.
        WarmGlyphs(last_.note[i], NoteTextSizes[i]);
        WarmGlyphs(last_.big[i], BigTextSizes[i]);
    }
}

Tool_BRIMOptimizationText& Tool_BRIMOptimizationText::Build(engine::GameObject& parent) {
    engine::GameObject& root = FlowLayout::Stretched("tool_BRIMOptimizationText", parent);
    Tool_BRIMOptimizationText& tool = root.AddComponent<Tool_BRIMOptimizationText>();
    for (size_t i = 0; i < 3; ++i) {
        tool.OptimizationNoteText[i] =
            FlowLayout::Label("NoteText" + std::to_string(i + 1), root, {0, 0}, {100, 100}, "",
                              NoteTextSizes[i], engine::Color::White());
        tool.OptimizationBigText[i] =
            FlowLayout::Label("BigText" + std::to_string(i + 1), root, {0, 0}, {100, 100}, "",
                              BigTextSizes[i], engine::Color::White());
    }
    // The texts only hold the words; they are never drawn.
    root.SetActive(false);
    return tool;
}
