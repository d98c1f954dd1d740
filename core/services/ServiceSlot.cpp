/*
 * Keeps the table of live slots that lets them be listed, or emptied together, without knowing
 * their interface types. Slots enter the table in their constructor and leave it in their
 * destructor, and the first use of the table also hooks EmptyAll to the engine reset.
 */
#include "core/services/ServiceSlot.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"

namespace {

// Being local to the function, the vector exists as soon as the first slot asks for it, whatever
// the order of static construction. It is complete before that slot is, so it is destroyed later
// and the slot's destructor can still use it.
std::vector<ServiceSlotBase*>& Table() {
    static std::vector<ServiceSlotBase*> slots;
    // The static initialiser runs once, so there is one reset hook however many slots are made.
    static const bool resetRegistered = [] {
        engine::FrameHooks::AddResetHook([] { ServiceSlotBase::EmptyAll(); });
        return true;
    }();
    (void)resetRegistered;
    return slots;
}

}  // namespace

ServiceSlotBase::ServiceSlotBase(std::string name) : name_(std::move(name)) {
    Table().push_back(this);
}

ServiceSlotBase::~ServiceSlotBase() {
    std::erase(Table(), this);
}

std::vector<const ServiceSlotBase*> ServiceSlotBase::All() {
    // Sorting a copy leaves the table in construction order, which the emptying loops follow.
    std::vector<const ServiceSlotBase*> slots(Table().begin(), Table().end());
    std::sort(slots.begin(), slots.end(),
              [](const ServiceSlotBase* a, const ServiceSlotBase* b) { return a->Name() < b->Name(); });
    return slots;
}

void ServiceSlotBase::EmptyRegistry(std::string_view registry) {
    for (ServiceSlotBase* slot : Table()) {
        const std::string& name = slot->Name();
        // The length test comes first so that the index after the prefix is inside the name. For
        // "CoreServices", 12 characters long, "CoreServices.UiCamera" has its dot at index 12 and
        // matches; a registry whose name merely begins the same way does not.
        if (name.size() > registry.size() && name.compare(0, registry.size(), registry) == 0 &&
            name[registry.size()] == '.')
            slot->Empty();
    }
}

void ServiceSlotBase::EmptyAll() {
    for (ServiceSlotBase* slot : Table())
        slot->Empty();
}

std::string ServiceSlotBase::TypeName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // The text is copied before the buffer, which the demangler allocated with malloc, is freed.
    // If demangling fails, the raw type name is used.
    std::string text = status == 0 && name != nullptr ? name : type.name();
    std::free(name);
    return text;
}

void ServiceSlotBase::FailUnfilled(std::string_view name) {
    const std::string line = "service slot " + std::string(name) + " was read before it was filled";
    engine::Log::Error(line);
    std::fprintf(stderr, "%s\n", line.c_str());
    // abort runs no destructors and need not flush streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}
