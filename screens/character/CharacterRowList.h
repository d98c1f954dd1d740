#pragma once

#include <string>
#include <vector>

#include "core/assets/TemplateCloneOption.h"
#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/pool/PoolSystem.h"
#include "data/save/model/eWorkType.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "player/map/MapManager.h"
#include "screens/character/CharacterRoster.h"

// The lists of character rows (the picker's and the work overview's).
class CharacterRowList {
public:
    // Fills `rows` with one pooled row per character usable on the island shown, under `list`'s content,
    // the rows of an earlier fill given back first; setUp(row, charID) readies each. Then `countLine`
    // counts the free ones. False once a later fill (`fills` counts them) started meanwhile.
    template <class Row, class SetUp>
    static engine::Task<bool> Fill(std::vector<engine::ObjRef<Row>>& rows,
                                   engine::ObjRef<engine::ui::ScrollRect> list,
                                   engine::ObjRef<engine::ui::Text> countLine, unsigned& fills, SetUp setUp) {
        const unsigned fill = ++fills;
        for (auto& row : rows)
            if (row)
                PoolSystem::Recover(eBundle::ElementUI, row.Get());
        rows.clear();
        const std::vector<int> ids = CharacterRoster::Usable(MapManager::NowMapID());
        int working = 0;
        for (int id : ids) {
            TemplateCloneOption option;
            if (list && list->Content() != nullptr)
                option.Parent = &list->Content()->GetGameObject().GetTransform();
            Row* row = co_await PoolSystem::Get<Row>(eBundle::ElementUI, Row::TemplateName, option);
            if (fill != fills) {
                PoolSystem::Recover(eBundle::ElementUI, row);
                co_return false;
            }
            setUp(*row, id);
            rows.emplace_back(row);
            if (row->WorkTypeNow() != eWorkType::None)
                ++working;
        }
        const int listed = static_cast<int>(ids.size());
        if (countLine)
            countLine->SetText(LocalizationManager::GetTranslation(
                LocalizationTable::UI, "WorkState_NoneCount",
                {std::to_string(listed - working), std::to_string(listed)}));
        co_return true;
    }
};
