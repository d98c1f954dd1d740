#pragma once

// Shared by the fuzz targets of record documents: the streaming reader and writer against the tree
// reader and writer, which are the reference. A difference aborts.
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/text/JsonText.h"

namespace fuzz {

template <typename T>
std::string TreeText(const T& value) {
    return engine::JsonText::Dump(engine::JsonText::ToJson(value));
}

// Reads the text both ways: a streaming read that ends gives what the tree gives; one that faults
// is no JSON for the tree either. Whatever the tree reads writes to the same bytes both ways.
template <typename T>
void CheckStreamingAgainstTree(std::string_view text) {
    engine::JsonReadResult<T> streamed;
    const engine::JsonStreamOutcome outcome = engine::JsonText::ReadStreaming(text, streamed);
    const engine::JsonReadResult<T> tree = engine::JsonText::ReadThroughTree<T>(text);
    switch (outcome) {
        case engine::JsonStreamOutcome::Read:
            if (streamed.status != tree.status || streamed.problems != tree.problems ||
                streamed.error != tree.error || TreeText(streamed.value) != TreeText(tree.value))
                std::abort();
            break;
        case engine::JsonStreamOutcome::Faulted:
            if (tree.status != engine::JsonReadStatus::Invalid)
                std::abort();
            break;
        case engine::JsonStreamOutcome::Abandoned:
            break;
    }
    if (tree.Ok() && engine::JsonText::Write(tree.value) != TreeText(tree.value))
        std::abort();
}

}  // namespace fuzz
