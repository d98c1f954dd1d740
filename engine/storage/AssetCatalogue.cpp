/*
 * Builds a catalogue from a JSON manifest and serves its assets by address or label. Load feeds
 * single entries and then folder rules through Add, which keeps the entry list, the address index
 * and the label lists in step. Reads go from address to entry to checked path to file contents,
 * and a failure on the way gives nothing plus a warning. One shared catalogue is created on the
 * first call of Main, unless SetMain has installed one before.
 */
#include "engine/storage/AssetCatalogue.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SafePath.h"
#include "engine/storage/TextFile.h"
#include "engine/text/JsonText.h"

namespace engine {
namespace {

struct ManifestEntry {
    std::string address;
    std::string file;
    std::string kind;
    std::vector<std::string> labels;
    BRIM_JSON_FIELDS(ManifestEntry, address, file, kind, labels)
};

struct ManifestFolder {
    std::string folder;
    std::string address;
    std::string kind;
    std::vector<std::string> labels;
    BRIM_JSON_FIELDS(ManifestFolder, folder, address, kind, labels)
};

struct Manifest {
    std::vector<ManifestEntry> entries;
    std::vector<ManifestFolder> folders;
    BRIM_JSON_FIELDS(Manifest, entries, folders)
};

// Null means that no catalogue is installed or loaded yet; ResetMain returns to that state, so the
// next Main loads again.
std::unique_ptr<AssetCatalogue>& MainCatalogue() {
    static std::unique_ptr<AssetCatalogue> main;
    return main;
}

}  // namespace

AssetCatalogue::AssetCatalogue(std::filesystem::path contentRoot) : contentRoot_(std::move(contentRoot)) {}

// A bad name, an unreadable or malformed manifest, or a folder rule that leaves the content folder
// fails the whole load. Smaller problems, such as an entry without an address or a folder that
// does not exist, are logged and the rest is still loaded.
AssetCatalogueLoadResult AssetCatalogue::Load(const std::filesystem::path& contentRoot,
                                              std::string_view manifestName) {
    const auto manifestPath = SafePath::Join(contentRoot, manifestName);
    if (!manifestPath) {
        return {std::nullopt, "asset catalogue: bad manifest name " + std::string(manifestName)};
    }
    const auto text = TextFile::ReadText(*manifestPath);
    if (!text) {
        return {std::nullopt, "asset catalogue: cannot read " + manifestPath->string()};
    }
    const auto manifest = JsonText::Read<Manifest>(*text);
    if (!manifest.Ok()) {
        return {std::nullopt, "asset catalogue: " + manifestPath->string() + " is not a manifest: " +
                                  (manifest.error.empty() ? "empty" : manifest.error)};
    }
    for (const auto& problem : manifest.problems) {
        Log::Warning("asset catalogue manifest: " + problem);
    }
    AssetCatalogue catalogue(contentRoot);
    // Entries go in before the folder rules. As the first entry of an address wins, a single entry
    // can give a file inside a listed folder its own kind and labels.
    for (const ManifestEntry& entry : manifest.value.entries) {
        if (entry.address.empty()) {
            Log::Warning("asset catalogue manifest: an entry without an address is skipped");
            continue;
        }
        catalogue.Add(
            {entry.address, entry.file.empty() ? entry.address : entry.file, entry.kind, entry.labels});
    }
    for (const ManifestFolder& folder : manifest.value.folders) {
        // A given prefix is used exactly as written, with no slash added: "Bg" and the file
        // "a.png" make "Bga.png", while "Bg/" makes "Bg/a.png".
        const std::string prefix = folder.address.empty() ? folder.folder + "/" : folder.address;
        if (auto error = catalogue.AddFolder(folder.folder, prefix, folder.kind, folder.labels)) {
            return {std::nullopt, *error};
        }
    }
    return {std::move(catalogue), {}};
}

// The reference lasts until SetMain or ResetMain, which destroy the catalogue it refers to.
AssetCatalogue& AssetCatalogue::Main() {
    auto& main = MainCatalogue();
    if (!main) {
        auto loaded = Load(Resources::Root());
        if (loaded.catalogue) {
            main = std::make_unique<AssetCatalogue>(std::move(*loaded.catalogue));
        } else {
            // The empty catalogue is stored as well, so a failed load is not tried again on each
            // call, only after ResetMain.
            Log::Warning(loaded.error + "; the catalogue is empty");
            main = std::make_unique<AssetCatalogue>(Resources::Root());
        }
    }
    return *main;
}

void AssetCatalogue::SetMain(AssetCatalogue catalogue) {
    MainCatalogue() = std::make_unique<AssetCatalogue>(std::move(catalogue));
}

void AssetCatalogue::ResetMain() {
    MainCatalogue().reset();
}

bool AssetCatalogue::Add(AssetEntry entry) {
    if (index_.contains(entry.address)) {
        return false;
    }
    // The index and the label lists hold positions rather than pointers, because entries_ may move
    // its elements as it grows. The position is the size before the push, and the entry is moved
    // in last since its address and labels are read first.
    const size_t position = entries_.size();
    index_.emplace(entry.address, position);
    for (const auto& label : entry.labels) {
        auto& members = labels_[label];
        // Positions only rise, so comparing with the last one is enough to catch a label repeated
        // within an entry: ["Sound", "Sound"] at position 3 adds 3 once.
        if (members.empty() || members.back() != position) {
            members.push_back(position);
        }
    }
    entries_.push_back(std::move(entry));
    return true;
}

// Returns an error only when the folder leaves the content root. A missing folder is logged and
// counts as success, so Load carries on.
std::optional<std::string> AssetCatalogue::AddFolder(const std::string& folder,
                                                     const std::string& addressPrefix,
                                                     const std::string& kind,
                                                     const std::vector<std::string>& labels) {
    const auto root = SafePath::Join(contentRoot_, folder);
    if (!root) {
        return "asset catalogue: folder " + folder + " leaves the content folder";
    }
    std::error_code error;
    if (!std::filesystem::is_directory(*root, error)) {
        Log::Warning("asset catalogue: folder " + folder + " does not exist");
        return std::nullopt;
    }
    std::vector<std::string> files;
    for (std::filesystem::recursive_directory_iterator it(*root, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.empty() && name.front() == '.') {
            if (it->is_directory()) {
                // Skipping the entry alone would still let the iterator descend into a hidden
                // folder and list its files.
                it.disable_recursion_pending();
            }
            continue;
        }
        if (it->is_regular_file()) {
            files.push_back(it->path().lexically_relative(*root).generic_string());
        }
    }
    // Directory iteration has no defined order; sorting keeps the catalogue order, and with it the
    // label queries, the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& relative : files) {
        // With folder "Art/BgAtlas" and prefix "Bg/", the file "night/sky.png" gets the address
        // "Bg/night/sky.png" and the file "Art/BgAtlas/night/sky.png".
        Add({addressPrefix + relative, folder + "/" + relative, kind, labels});
    }
    return std::nullopt;
}

// The pointer leads into entries_, so it must not be kept across an Add, which may reallocate the
// list. The same holds for EntriesWithLabel.
const AssetEntry* AssetCatalogue::Find(std::string_view address) const {
    const auto found = index_.find(std::string(address));
    return found == index_.end() ? nullptr : &entries_[found->second];
}

std::vector<const AssetEntry*> AssetCatalogue::EntriesWithLabel(std::string_view label) const {
    std::vector<const AssetEntry*> result;
    const auto found = labels_.find(std::string(label));
    if (found != labels_.end()) {
        for (size_t position : found->second) {
            result.push_back(&entries_[position]);
        }
    }
    return result;
}

std::vector<std::string> AssetCatalogue::AddressesWithLabel(std::string_view label) const {
    std::vector<std::string> result;
    for (const AssetEntry* entry : EntriesWithLabel(label)) {
        result.push_back(entry->address);
    }
    return result;
}

std::optional<std::filesystem::path> AssetCatalogue::ResolvePath(std::string_view address) const {
    const AssetEntry* entry = Find(address);
    if (entry == nullptr) {
        WarnMissing(address, "is not in the catalogue");
        return std::nullopt;
    }
    // Add takes the file name unchecked, so this is where an entry pointing outside the content
    // folder is turned away. The disk is asked on every call, so a file that appears later is
    // found.
    const auto path = SafePath::Join(contentRoot_, entry->file);
    if (!path || !TextFile::Exists(*path)) {
        WarnMissing(address, "has no file");
        return std::nullopt;
    }
    return path;
}

std::optional<std::string> AssetCatalogue::LoadText(std::string_view address) const {
    const auto path = ResolvePath(address);
    if (!path) {
        return std::nullopt;
    }
    // A file that exists can still fail to read, hence a warning of its own after ResolvePath has
    // succeeded.
    auto text = TextFile::ReadText(*path);
    if (!text) {
        WarnMissing(address, "cannot be read");
    }
    return text;
}

std::optional<std::vector<uint8_t>> AssetCatalogue::LoadBytes(std::string_view address) const {
    const auto path = ResolvePath(address);
    if (!path) {
        return std::nullopt;
    }
    auto bytes = TextFile::ReadBytes(*path);
    if (!bytes) {
        WarnMissing(address, "cannot be read");
    }
    return bytes;
}

void AssetCatalogue::WarnMissing(std::string_view address, std::string_view reason) const {
    // The insert succeeds only the first time, and the reason is not part of the key: an address
    // already reported as having no file is not reported again as unreadable. The set is mutable
    // because the const lookups record into it.
    if (warned_.insert(std::string(address)).second) {
        Log::Warning("Asset " + std::string(address) + " " + std::string(reason) + "; loaded as nothing");
    }
}

}  // namespace engine
