#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "tools/dev/chart/ChartText.h"

// The reading steps the older chart texts share: line 0 is the header (fields at "|", trimmed); a
// line of one character or less is ignored; a line beginning with "#" opens a section made from the
// header; any other line holds records of the current section at ",", each of fields at "|"
// (pieces of one character or less ignored; a record with fewer than `minFields` fields logs
// "游標資訊不足" and is skipped). Throws ChartText::Error for a record line before the first section,
// a text without a section, or more rows than ChartText::MaxRows. At the end the first section's
// Length is the time of its last row (0 for a section without rows).
namespace chart_text {

inline std::vector<std::string_view> HeaderFields(std::string_view headerLine) {
    std::vector<std::string_view> fields;
    ChartText::Split(headerLine, '|',
                     [&](std::string_view field) { fields.push_back(ChartText::Trim(field)); });
    return fields;
}

inline void NeedFields(const std::vector<std::string_view>& header, size_t count) {
    if (header.size() < count)
        throw ChartText::Error("the header has " + std::to_string(header.size()) + " fields, not " +
                               std::to_string(count));
}

// The value field: a real, optionally "_" and the special value's first component.
struct ValueField {
    float value = 0.0f;
    bool hasSpecial = false;
    int special = 0;
};
inline ValueField ReadValue(std::string_view text) {
    ValueField field;
    const size_t at = text.find('_');
    field.value = ChartText::Real(text.substr(0, at), "the value");
    if (at != std::string_view::npos) {
        std::string_view rest = text.substr(at + 1);
        field.hasSpecial = true;
        field.special = ChartText::Int(rest.substr(0, rest.find('_')), "the special value");
    }
    return field;
}

template <typename Section, typename MakeSection, typename ReadRow>
std::vector<Section> ReadSections(std::string_view text, size_t minFields, MakeSection makeSection,
                                  ReadRow readRow) {
    ChartText::CheckSize(text);
    std::vector<Section> sections;
    std::vector<std::string_view> fields;
    bool header = true;
    size_t rows = 0;
    Section prototype{};
    ChartText::Lines(text, [&](std::string_view line) {
        if (header) {
            header = false;
            prototype = makeSection(HeaderFields(line));
            return;
        }
        if (line.size() <= 1)
            return;
        if (line.front() == '#') {
            sections.push_back(prototype);
            return;
        }
        if (sections.empty())
            throw ChartText::Error("a record line comes before the first section");
        auto& current = sections.back().MidiDatas;
        ChartText::Split(line, ',', [&](std::string_view piece) {
            if (piece.size() <= 1)
                return;
            fields.clear();
            ChartText::Split(piece, '|', [&](std::string_view field) { fields.push_back(field); });
            if (fields.size() < minFields) {
                engine::Log::Message(ChartText::ShortRecordLog);
                return;
            }
            if (++rows > ChartText::MaxRows)
                throw ChartText::Error("more than " + std::to_string(ChartText::MaxRows) + " rows");
            current.push_back(readRow(fields));
        });
    });
    if (sections.empty())
        throw ChartText::Error("the text has no section");
    if (!sections.front().MidiDatas.empty())
        sections.front().Length = sections.front().MidiDatas.back().time;
    return sections;
}

}  // namespace chart_text
