#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"

// A reference to one entry of a string table that announces the entry's text in the current language
// whenever the entry or the language changes.
class LocalizedStringReference {
public:
    LocalizedStringReference();
    LocalizedStringReference(const LocalizedStringReference&) = delete;
    LocalizedStringReference& operator=(const LocalizedStringReference&) = delete;
    void SetReference(std::string table, std::string entry);
    const std::string& Table() const { return table_; }
    const std::string& Entry() const { return entry_; }
    std::string Text() const;
    engine::Event<const std::string&>& StringChanged() { return changed_; }

private:
    std::string table_;
    std::string entry_;
    engine::Event<const std::string&> changed_;
    engine::ScopedConnection language_;
};

// The localisation test popup: one localised string on a label, switched between the entries
// "Test1" (key Z) and "Test2" (key X) of the table "LocalizationData".
class PopupUI_Test : public PopupUIBase {
public:
    static constexpr const char* TemplateName = "PopupUI_Test";
    static constexpr const char* TestTable = "LocalizationData";

    LocalizedStringReference LocalizedString;
    engine::ObjRef<engine::ui::Text> TextTest;
    engine::ObjRef<engine::ui::Button> ButtonClose;

    void LocalizedString_StringChanged(const std::string& value);
    void EscapeDo() override { Hide(); }

    static void RegisterTemplate();

protected:
    void Start() override;
    void Update() override;

private:
    engine::ScopedConnection changed_;
    engine::ScopedConnection close_;
};

// Sends the application to its first scene as soon as it starts.
class MyTest : public engine::Behaviour {
protected:
    void Start() override;
};

// Does nothing.
class TestOther : public engine::Behaviour {};
