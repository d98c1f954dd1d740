#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Dropdown.h"

// Keeps a dropdown's options in the current language: each option the entry of a string table,
// written now and again after every language change (also one that happened while the dropdown was
// hidden), the chosen option kept without a notice.
class LocalizedDropdown : public engine::Behaviour {
public:
    struct Option {
        std::string table;
        std::string key;
    };
    std::vector<Option> Options;

    // Adds the component to the dropdown's object (or takes the one it has) and writes the options.
    static LocalizedDropdown& Attach(engine::ui::Dropdown& dropdown, std::vector<Option> options);
    // Writes the options in the current language.
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }

private:
    engine::ObjRef<engine::ui::Dropdown> dropdown_;
    engine::ScopedConnection languageChange_;
};
