#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/JsonCodec.h"
#include "engine/text/JsonReader.h"
#include "engine/text/JsonWriter.h"

namespace engine {

enum class JsonReadStatus {
    Ok,       // the text held a value of the wanted shape
    Empty,    // the text was empty, white space or the literal null
    Invalid,  // the text is no JSON, or its top level is not of the wanted shape
};

template <typename T>
struct JsonReadResult {
    JsonReadStatus status = JsonReadStatus::Empty;
    // The value read; a default value unless the status is Ok.
    T value{};
    // Why the text is invalid.
    std::string error;
    // Members that did not fit their field and kept their defaults, as "path: reason".
    std::vector<std::string> problems;

    bool Ok() const { return status == JsonReadStatus::Ok; }
};

// How a streaming read ended: with the document read, at a fault of the text, or given up because a
// record or dictionary has a member twice.
enum class JsonStreamOutcome { Read, Faulted, Abandoned };

// JSON documents of plain records: written with two-space indentation and members in declaration
// order; read leniently. Write and Read go straight between the records and the text; the tree forms
// (ToJson, Dump, Parse, FromJson) remain for callers that work on trees. Never throws.
class JsonText {
public:
    // Arrays and objects nested deeper than this are refused: no document of the game comes close,
    // and copying, comparing or writing a value recurses once per level.
    static constexpr size_t MaxDepth = 256;
    // Longer texts are refused before they are parsed.
    static constexpr size_t MaxTextBytes = size_t{64} * 1024 * 1024;

    // Nothing (with the reason in `error`) for text that is no JSON, longer than MaxTextBytes or
    // nested deeper than MaxDepth.
    static std::optional<OrderedJson> Parse(std::string_view text, std::string* error = nullptr);
    // The deepest nesting of arrays and objects outside strings, counted no further than `limit` + 1.
    static size_t NestingDepth(std::string_view text, size_t limit = MaxDepth);
    // Invalid UTF-8 in strings is replaced, not thrown.
    static std::string Dump(const OrderedJson& json, JsonStyle style = JsonStyle::Indented);
    // True for empty text, white space only and the literal null.
    static bool IsBlankOrNull(std::string_view text);

    template <typename T>
    static OrderedJson ToJson(const T& value) {
        return JsonCodec<T>::Write(value);
    }

    // The same bytes as Dump(ToJson(value), style).
    template <typename T>
    static std::string Write(const T& value, JsonStyle style = JsonStyle::Indented,
                             size_t expectedBytes = 0) {
        JsonWriter writer(style, expectedBytes);
        JsonCodec<T>::Stream(writer, value);
        return writer.Take();
    }

    // Reads into `value`, which keeps its content where the JSON lacks or mismatches members.
    template <typename T>
    static void FromJson(const OrderedJson& json, T& value, JsonReadContext& context) {
        JsonCodec<T>::Read(json, value, context);
    }

    // The same result as ReadThroughTree. Texts that are no JSON, too deep or too long, documents with a
    // member twice and case-insensitive reads take the tree reader, which gives their messages and
    // reports.
    template <typename T>
    static JsonReadResult<T> Read(std::string_view text, JsonReadOptions options = {}) {
        if (!options.caseInsensitiveMembers && text.size() <= MaxTextBytes) {
            JsonReadResult<T> result;
            if (ReadStreaming(text, result, options) == JsonStreamOutcome::Read) {
                return result;
            }
        }
        return ReadThroughTree<T>(text, options);
    }

    // Reads straight from the text into the records; `result` is filled only when the outcome is Read.
    template <typename T>
    static JsonStreamOutcome ReadStreaming(std::string_view text, JsonReadResult<T>& result,
                                           JsonReadOptions options = {}) {
        result = JsonReadResult<T>{};
        if (IsBlankOrNull(text)) {
            return JsonStreamOutcome::Read;
        }
        JsonReader reader(text, MaxDepth);
        JsonReadContext context(options);
        T value{};
        JsonCodec<T>::Parse(reader, value, context);
        reader.Finish();
        if (!reader.Good()) {
            return reader.Faulted() ? JsonStreamOutcome::Faulted : JsonStreamOutcome::Abandoned;
        }
        Finish(result, std::move(value), context);
        return JsonStreamOutcome::Read;
    }

    // Parses the text to a tree and reads the records from the tree.
    template <typename T>
    static JsonReadResult<T> ReadThroughTree(std::string_view text, JsonReadOptions options = {}) {
        JsonReadResult<T> result;
        if (IsBlankOrNull(text)) {
            return result;
        }
        auto json = Parse(text, &result.error);
        if (!json) {
            result.status = JsonReadStatus::Invalid;
            return result;
        }
        JsonReadContext context(options);
        T value{};
        JsonCodec<T>::Read(*json, value, context);
        Finish(result, std::move(value), context);
        return result;
    }

private:
    template <typename T>
    static void Finish(JsonReadResult<T>& result, T&& value, const JsonReadContext& context) {
        // A report at the top level means the document has the wrong shape altogether.
        for (const auto& problem : context.Problems()) {
            if (problem.starts_with("$: ")) {
                result.status = JsonReadStatus::Invalid;
                result.error = problem;
                return;
            }
        }
        result.status = JsonReadStatus::Ok;
        result.value = std::move(value);
        result.problems = context.Problems();
    }
};

}  // namespace engine
