#pragma once

#include <memory>
#include <string>

#include "core/assets/ResourceStation.h"
#include "engine/core/Templates.h"
#include "tests/core/sound/MemoryAssetSource.h"

namespace popups_test {

// An asset store for popup tests: templates are the registered builders, sprites come from the
// `sprites` map; every other asset is missing. Each address asked for is counted.
class RecordingAssetSource : public sound_test::MemoryAssetSource {
public:
    std::shared_ptr<const TemplateAsset> LoadTemplate(const std::string& address) override {
        ++requests[address];
        auto parsed = ResourceStation::TemplateAtAddress(address);
        if (!parsed || !engine::Templates::Has(parsed->group, parsed->name))
            return nullptr;
        return std::make_shared<const TemplateAsset>(*parsed);
    }
};

}  // namespace popups_test
