#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Dropdown.h"

// A dropdown of the unlocked islands by their localised names ("Clan1", "Clan2", ... of the table
// Character), rebuilt on every language change; hidden while only one island is unlocked.
class DropdownClan : public engine::Behaviour {
public:
    engine::ui::Dropdown* DropdownThis() const { return dropdownThis_.Get(); }
    void SetDropdownThis(engine::ui::Dropdown* dropdown) { dropdownThis_ = dropdown; }

    int LastValue = 0;

    // The dropdown's current index (0 without a dropdown).
    int DropdownValue() const;
    // Subscribes the handler to the dropdown's value changes (for this component's lifetime).
    void AddListener(std::function<void(int)> handler);
    void OnLanguageChange();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::ObjRef<engine::ui::Dropdown> dropdownThis_;
    engine::ScopedConnection languageChange_;
};
