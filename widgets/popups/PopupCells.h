#pragma once

#include <string>

#include "core/assets/TemplateCloneOption.h"
#include "core/assets/eBundle.h"
#include "core/pool/PoolSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"

// The pooled rows of the popups: cells of group ElementUI taken under a parent, last in its layout,
// and given back.
struct PopupCells {
    template <typename T>
    static engine::Task<T*> Take(std::string templateName, engine::RectTransform* parent) {
        TemplateCloneOption option;
        if (parent != nullptr)
            option.Parent = &parent->GetGameObject().GetTransform();
        T* cell = co_await PoolSystem::Get<T>(eBundle::ElementUI, std::move(templateName), option);
        cell->GetGameObject().SetAsLastSibling();
        co_return cell;
    }
    static void Give(engine::Component* cell) {
        if (cell != nullptr)
            PoolSystem::Recover(eBundle::ElementUI, cell);
    }
};
