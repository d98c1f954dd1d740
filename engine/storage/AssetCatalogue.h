#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/storage/AssetEntry.h"

namespace engine {

struct AssetCatalogueLoadResult;

// The catalogue of loadable assets: addresses and labels from a manifest in the content folder.
//
// Manifest (JSON):
//   { "entries": [ { "address": "Music/Sound/SE_Click1.wav", "file": "Music/Sound/SE_Click1.wav",
//                    "kind": "audio", "labels": ["Sound"] } ],
//     "folders": [ { "folder": "Art/BgAtlas", "address": "Art/BgAtlas/", "kind": "texture",
//                    "labels": ["BgAtlas"] } ] }
// An entry without "file" uses its address as the file. A folder rule adds every file below the
// folder (recursively, in name order) with the address prefix (default: the folder and "/")
// followed by the file's path inside the folder. The first entry of an address wins.
//
// A missing asset (an address the catalogue lacks, or whose file is gone) loads as nothing and
// logs one warning per address. Later modules resolve an address to a path and decode it.
class AssetCatalogue {
public:
    static constexpr const char* DefaultManifestName = "catalogue.json";

    explicit AssetCatalogue(std::filesystem::path contentRoot = {});

    static AssetCatalogueLoadResult Load(const std::filesystem::path& contentRoot,
                                         std::string_view manifestName = DefaultManifestName);

    // The catalogue the game uses: the one installed, else the manifest below Resources::Root()
    // (an empty catalogue with a warning when that cannot be read).
    static AssetCatalogue& Main();
    static void SetMain(AssetCatalogue catalogue);
    static void ResetMain();

    // False when the address is taken (the first entry stays).
    bool Add(AssetEntry entry);

    const std::filesystem::path& ContentRoot() const { return contentRoot_; }
    size_t Size() const { return entries_.size(); }
    bool Contains(std::string_view address) const { return index_.contains(std::string(address)); }
    const AssetEntry* Find(std::string_view address) const;
    // Entries of a label in catalogue order.
    std::vector<const AssetEntry*> EntriesWithLabel(std::string_view label) const;
    std::vector<std::string> AddressesWithLabel(std::string_view label) const;

    // The file of an existing asset; nothing (with the one warning) when missing.
    std::optional<std::filesystem::path> ResolvePath(std::string_view address) const;
    std::optional<std::string> LoadText(std::string_view address) const;
    std::optional<std::vector<uint8_t>> LoadBytes(std::string_view address) const;

    // The desktop catalogue is the local content: there is never anything to update.
    std::vector<std::string> CheckForCatalogueUpdates() const { return {}; }

private:
    std::optional<std::string> AddFolder(const std::string& folder, const std::string& addressPrefix,
                                         const std::string& kind, const std::vector<std::string>& labels);
    void WarnMissing(std::string_view address, std::string_view reason) const;

    std::filesystem::path contentRoot_;
    std::vector<AssetEntry> entries_;
    std::unordered_map<std::string, size_t> index_;
    std::unordered_map<std::string, std::vector<size_t>> labels_;
    mutable std::unordered_set<std::string> warned_;
};

struct AssetCatalogueLoadResult {
    std::optional<AssetCatalogue> catalogue;
    std::string error;
};

}  // namespace engine
