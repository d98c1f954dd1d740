/*
 * Maps backend names to functions that create them, with "headless" built in. Register adds to the
 * shared map, and Has, Create and Names read it.
 */
#include "engine/core/BackendFactory.h"

#include <map>

#include "engine/core/HeadlessBackend.h"

namespace engine {
namespace {

std::map<std::string, BackendFactory::Creator, std::less<>>& Creators() {
    // Built on first use, so registration works even during static initialisation elsewhere. The
    // transparent comparator allows lookups by string_view without building a string.
    static std::map<std::string, BackendFactory::Creator, std::less<>> creators{
        {"headless", [] { return std::make_unique<HeadlessBackend>(); }}};
    return creators;
}

}  // namespace

void BackendFactory::Register(std::string name, Creator creator) {
    // A repeated name replaces the earlier creator.
    Creators().insert_or_assign(std::move(name), std::move(creator));
}

bool BackendFactory::Has(std::string_view name) {
    return Creators().contains(name);
}

std::unique_ptr<Backend> BackendFactory::Create(std::string_view name) {
    auto found = Creators().find(name);
    // A name registered with an empty creator yields null, as an unknown name does.
    if (found == Creators().end() || !found->second)
        return nullptr;
    return found->second();
}

std::vector<std::string> BackendFactory::Names() {
    std::vector<std::string> names;
    for (const auto& [name, creator] : Creators())
        names.push_back(name);
    return names;
}

}  // namespace engine
