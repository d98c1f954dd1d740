/*
 * Loads an item's icon, turning a failed load into a warning and a null sprite.
 */
#include "tools/mapeditor/view/ItemIcons.h"

#include <exception>
#include <string>

#include "core/assets/AtlasStation.h"
#include "engine/base/Log.h"
#include "engine/tasks/TaskCancelled.h"

engine::Task<std::shared_ptr<const engine::Sprite>> ItemIcons::Load(int itemID) {
    try {
        co_return co_await AtlasStation::GetItemAtlas(itemID);
    } catch (const engine::TaskCancelled&) {
        // Cancellation must reach the awaiting caller instead of being reported as a missing icon.
        throw;
    } catch (const std::exception& error) {
        engine::Log::Warning("Map editor: no icon for item " + std::to_string(itemID) + ": " + error.what());
    }
    co_return nullptr;
}
