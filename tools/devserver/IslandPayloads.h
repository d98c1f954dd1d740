#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "island/base/campfire/CampfireEvent.h"
#include "island/base/make/BuildingMakeEvent.h"

// Reads the byte arrays the island calls carry: gzip of the compact JSON list of production events,
// of campfire events or of item stacks. Outside input: at most MaxZippedBytes in, MaxTextBytes of text,
// MaxEntries entries and MaxDepth levels of nesting; event names outside their list, counts and ids
// that are no 32-bit whole numbers and times that do not read are refused. Nothing (with `error` set)
// for anything that does not read.
class IslandPayloads {
public:
    static constexpr size_t MaxZippedBytes = 256u * 1024u;
    static constexpr size_t MaxTextBytes = 1024u * 1024u;
    static constexpr size_t MaxEntries = 2000;
    static constexpr int MaxDepth = 4;

    static std::optional<std::vector<BuildingMakeEvent>> BuildingMakeEvents(std::span<const std::byte> bytes,
                                                                            std::string& error);
    static std::optional<std::vector<CampfireEvent>> CampfireEvents(std::span<const std::byte> bytes,
                                                                    std::string& error);
    static std::optional<std::vector<ItemValueStateData>> Items(std::span<const std::byte> bytes,
                                                                std::string& error);
};
