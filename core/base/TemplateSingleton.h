#pragma once

#include <string>

#include "core/base/PersistentComponentSingleton.h"
#include "core/base/TypeName.h"
#include "engine/base/Log.h"
#include "engine/core/ObjectFinder.h"
#include "engine/core/Templates.h"

// A component T on an object cloned from the template named after T in the common template group
// ("Com"), kept across scene loads. A missing template logs a warning and gives a bare object with
// a fresh T (it works, without the template's children or values).
// Derive as `class TouchPanel : public TemplateSingleton<TouchPanel>`.
template <typename T>
class TemplateSingleton : public PersistentComponentSingleton<T> {
    using Base = PersistentComponentSingleton<T>;

public:
    static constexpr const char* TemplateGroup = "Com";

    static T& Instance() {
        if (T* current = Base::instance_.Get())
            return *current;
        Base::RegisterReset();
        if (T* found = engine::ObjectFinder::FindFirst<T>()) {
            Base::instance_ = found;
            return *found;
        }
        const std::string& name = TypeShortName<T>();
        T* created = nullptr;
        if (engine::Templates::Has(TemplateGroup, name)) {
            if (engine::GameObject* clone = engine::Templates::Instantiate(TemplateGroup, name)) {
                created = clone->GetComponentInChildren<T>(true);
                if (created == nullptr)
                    created = &clone->AddComponent<T>();
            }
        }
        if (created == nullptr) {
            engine::Log::Warning(std::string(TemplateGroup) + "/" + name + " 無效的初始化路徑");
            created = &engine::GameObject::Create(name).AddComponent<T>();
        }
        if (Base::instance_.Get() == nullptr)
            Base::instance_ = created;
        return *Base::instance_.Get();
    }
};
