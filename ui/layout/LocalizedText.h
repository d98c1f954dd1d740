#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Text.h"

// Keeps a text in the current language: the entry of a string table, formatted with fixed
// arguments, written now and again after every language change (also one that happened while the
// text was hidden).
class LocalizedText : public engine::Behaviour {
public:
    std::string Table;
    std::string Key;
    std::vector<std::string> Arguments;

    // Adds the component to the text's object (or takes the one it has, for a text whose entry changes
    // with what it shows) and writes the entry.
    static LocalizedText& Attach(engine::ui::Text& text, std::string table, std::string key,
                                 std::vector<std::string> arguments = {});
    // Writes the entry in the current language.
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }

private:
    engine::ObjRef<engine::ui::Text> text_;
    engine::ScopedConnection languageChange_;
};
