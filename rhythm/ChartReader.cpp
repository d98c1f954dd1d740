#include "rhythm/ChartReader.h"

#include <cmath>
#include <tuple>

#include "engine/text/JsonText.h"

namespace {

// Numbers beyond the range of a float read as infinite; they keep the default like any member that
// does not fit.
void CheckFinite(float& value, const char* member, engine::JsonReadContext& context) {
    if (std::isfinite(value))
        return;
    auto scope = context.Member(member);
    context.Report("not a number within the range of a float; 0 taken");
    value = 0.0f;
}

void CheckFinite(FreeWordData_Edit& row, engine::JsonReadContext& context) {
    CheckFinite(row.time, "time", context);
    CheckFinite(row.NoteValue, "NoteValue", context);
    CheckFinite(row.Pos.x, "Pos.x", context);
    CheckFinite(row.Pos.y, "Pos.y", context);
    CheckFinite(row.Pos.z, "Pos.z", context);
}

void ReadRows(const engine::OrderedJson& json, std::vector<FreeWordData_Edit>& rows, size_t& budget,
              engine::JsonReadContext& context) {
    if (json.is_null())
        return;
    if (!json.is_array()) {
        context.Report(std::string("expected an array of rows, found ") + json.type_name());
        return;
    }
    rows.reserve(std::min(json.size(), budget));
    for (size_t i = 0; i < json.size(); ++i) {
        const engine::OrderedJson& element = json[i];
        if (!element.is_object()) {
            auto scope = context.Element(i);
            context.Report(std::string("expected a row, found ") + element.type_name() + "; left out");
            continue;
        }
        if (budget == 0) {
            context.Report("more than " + std::to_string(ChartReader::MaxRows) + " rows; the rest left out");
            return;
        }
        --budget;
        auto scope = context.Element(i);
        FreeWordData_Edit row;
        engine::JsonCodec<FreeWordData_Edit>::Read(element, row, context);
        CheckFinite(row, context);
        rows.push_back(std::move(row));
    }
}

}  // namespace

size_t ChartReader::NestingDepth(std::string_view text, size_t limit) {
    size_t depth = 0;
    size_t deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > limit)
                    return deepest;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

ChartReader::Result ChartReader::Read(std::string_view text) {
    Result result;
    if (text.size() > MaxTextBytes) {
        result.error = "the chart is longer than " + std::to_string(MaxTextBytes) + " bytes";
        return result;
    }
    if (NestingDepth(text, MaxDepth) > MaxDepth) {
        result.error = "arrays and objects nest deeper than " + std::to_string(MaxDepth) + " levels";
        return result;
    }
    if (engine::JsonText::IsBlankOrNull(text)) {
        result.error = "the chart is empty";
        return result;
    }
    std::string error;
    const auto json = engine::JsonText::Parse(text, &error);
    if (!json) {
        result.error = error.empty() ? std::string("the chart is no JSON") : error;
        return result;
    }
    if (!json->is_object()) {
        result.error = std::string("expected a chart object, found ") + json->type_name();
        return result;
    }
    engine::JsonReadContext context;
    BRIMTrackData& track = result.track;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    const auto member = json->find(field.name);
                    if (member == json->end())
                        return;
                    auto scope = context.Member(field.name);
                    using Member = std::decay_t<decltype(track.*(field.member))>;
                    engine::JsonCodec<Member>::Read(*member, track.*(field.member), context);
                }(),
                ...);
        },
        BRIMTrackData::HeaderFields());
    CheckFinite(track.Length, "Length", context);
    CheckFinite(track.BPM, "BPM", context);
    CheckFinite(track.GridOffset, "GridOffset", context);
    size_t budget = MaxRows;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    const auto member = json->find(field.name);
                    if (member == json->end())
                        return;
                    auto scope = context.Member(field.name);
                    ReadRows(*member, track.*(field.member), budget, context);
                }(),
                ...);
        },
        BRIMTrackData::RowListFields());
    result.problems = context.Problems();
    result.ok = true;
    return result;
}
