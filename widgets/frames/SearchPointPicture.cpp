/*
 * Loads the sprite asset named after the search point's id and, when that gives none, asks the
 * atlas for the picture of the row's Type. An id without a table row gets no second try and yields
 * the null sprite.
 */
#include "widgets/frames/SearchPointPicture.h"

#include <string>

#include "core/assets/ResourceStation.h"
#include "data/tables/manager/TableManager.h"
#include "engine/tasks/TaskCompletionSource.h"

engine::Task<SpritePtr> SearchPointPicture::Load(int searchPointID) {
    SpritePtr sprite = co_await ResourceStation::LoadAsset<engine::Sprite>(
        eBundle::SearchPointUI, "SearchPoint_" + std::to_string(searchPointID), sFileExtension::Sprite_PNG);
    const SearchPointData* row = TableManager::SearchPointTable.GetData(searchPointID);
    if (!sprite && row != nullptr) {
        // The atlas answers through a callback; the completion source turns that into a task, and
        // the load stays suspended until the callback runs.
        engine::TaskCompletionSource<SpritePtr> kind;
        AtlasStation::GetSearchPointAtlas(row->Type,
                                          [kind](const SpritePtr& found) mutable { kind.SetResult(found); });
        sprite = co_await kind.Task();
    }
    co_return sprite;
}
