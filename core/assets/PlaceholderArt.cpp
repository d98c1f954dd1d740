#include "core/assets/PlaceholderArt.h"

#include <optional>
#include <set>

#include "core/base/SingletonReset.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "engine/text/JsonText.h"

namespace {

struct PlaceholderState {
    // No value means the list was not read yet; an empty set means it was read and nothing is
    // listed.
    std::optional<std::set<std::string, std::less<>>> listed;
    std::set<std::string, std::less<>> reported;
    std::vector<std::string> shown;
};

PlaceholderState& State() {
    static PlaceholderState state;
    return state;
}

// The comma expression exists to run the registration during static initialisation. After a reset
// the next query reads the list again.
const bool registerReset = (SingletonReset::Register([] { State() = {}; }), true);

const std::set<std::string, std::less<>>& Listed() {
    PlaceholderState& state = State();
    if (state.listed)
        return *state.listed;
    // Set before reading, so a missing or malformed list also counts as read and is not tried, or
    // warned about, again.
    state.listed.emplace();
    // No list: no generated art, so nothing to tell apart.
    const std::optional<std::string> text = engine::Resources::LoadText(PlaceholderArt::ListFile);
    if (!text)
        return *state.listed;
    const auto document = engine::JsonText::Parse(*text);
    const bool shaped = document && document->is_object() && document->contains("placeholders") &&
                        (*document)["placeholders"].is_array();
    if (!shaped) {
        engine::Log::Warning(std::string(PlaceholderArt::ListFile) +
                             " is not a list of placeholders; ignored");
        return *state.listed;
    }
    for (const auto& entry : (*document)["placeholders"]) {
        // Counts distinct strings: duplicates and entries that are not strings use up no room.
        if (state.listed->size() >= PlaceholderArt::MaxEntries)
            break;
        if (entry.is_string())
            state.listed->insert(entry.get<std::string>());
    }
    return *state.listed;
}

}  // namespace

bool PlaceholderArt::IsPlaceholder(std::string_view address) {
    return Listed().contains(address);
}

void PlaceholderArt::Requested(std::string_view address) {
    if (!IsPlaceholder(address))
        return;
    PlaceholderState& state = State();
    if (!state.reported.insert(std::string(address)).second)
        return;
    engine::Log::Warning("Placeholder picture shown: " + std::string(address));
    state.shown.emplace_back(address);
}

void PlaceholderArt::RequestedSprite(std::string_view atlas, std::string_view sprite) {
    Requested(std::string(atlas) + "/" + std::string(sprite));
}

const std::vector<std::string>& PlaceholderArt::Shown() {
    return State().shown;
}
