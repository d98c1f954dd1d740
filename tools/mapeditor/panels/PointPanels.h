#pragma once

#include <string>
#include <vector>

#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "tools/mapeditor/panels/MapEditPanel.h"

// The shared shape of the three point panels: the bound point's id (a new id renumbers story and
// game-task points), its position, one list choice (a dialogue, a game task or an area-point type),
// Add and Remove.
template <typename Record>
class PointPanel : public MapEditPanelOf<Record> {
public:
    engine::ObjRef<engine::ui::InputField> InputFieldID;
    engine::ObjRef<engine::ui::InputField> InputFieldPosX;
    engine::ObjRef<engine::ui::InputField> InputFieldPosY;
    // The kind's list (DropdownDailogue, DropdownGameTaskID, DropdownAreaPointType).
    engine::ObjRef<engine::ui::Dropdown> DropdownList;
    engine::ObjRef<engine::ui::Button> ButtonAdd;
    engine::ObjRef<engine::ui::Button> ButtonRemove;

    void Refresh() override;
    void OnInputFieldPos_EndEdit();
    void OnInputFieldID_EndEdit();
    void OnListChanged(int index);
    void ClickAdd();
    void ClickRemove();

    // The list's entries (without the entry of an unknown value).
    virtual std::vector<std::string> ListEntries() const = 0;

protected:
    void Awake() override;
    void ClearFields() override;
    // The entry of the record's value, or -1 when the list does not offer it.
    virtual int ListIndexOf(const Record& record) const = 0;
    virtual std::string ValueText(const Record& record) const = 0;
    // Sets the record's value from entry `index`; false when nothing is to be stored.
    virtual bool ApplyChoice(Record& record, int index) const = 0;
    // Story and game-task points take new ids in the id field and the largest id plus one on Add.
    virtual bool Renumbers() const = 0;

private:
    bool unknownValue_ = false;
};

// The story-point panel.
class Element_MapEdit_DramaPointGroup : public PointPanel<DramaPointSetting> {
public:
    engine::ui::Dropdown* DropdownDailogue() const { return DropdownList.Get(); }
    void OnDramaPointChange() { Refresh(); }
    void OnDropdownDailogueChange(int index) { OnListChanged(index); }
    std::vector<std::string> ListEntries() const override;

protected:
    int ListIndexOf(const DramaPointSetting& record) const override;
    std::string ValueText(const DramaPointSetting& record) const override { return record.DialogueID; }
    bool ApplyChoice(DramaPointSetting& record, int index) const override;
    bool Renumbers() const override { return true; }
};

// The game-task-point panel.
class Element_MapEdit_GameTaskPointGroup : public PointPanel<GameTaskPointSetting> {
public:
    engine::ui::Dropdown* DropdownGameTaskID() const { return DropdownList.Get(); }
    void OnGameTaskPointChange() { Refresh(); }
    void OnDropdownGameTaskIDChange(int index) { OnListChanged(index); }
    std::vector<std::string> ListEntries() const override;

protected:
    int ListIndexOf(const GameTaskPointSetting& record) const override;
    std::string ValueText(const GameTaskPointSetting& record) const override { return record.GameTaskID; }
    bool ApplyChoice(GameTaskPointSetting& record, int index) const override;
    bool Renumbers() const override { return true; }
};

// The area-point panel; its id field only shows the id and is read by Remove.
class Element_MapEdit_AreaPointGroup : public PointPanel<AreaPointSetting> {
public:
    engine::ui::Dropdown* DropdownAreaPointType() const { return DropdownList.Get(); }
    void OnAreaPointChange() { Refresh(); }
    void OnDropdownAreaPointTypeChange(int type) { OnListChanged(type); }
    std::vector<std::string> ListEntries() const override;

protected:
    int ListIndexOf(const AreaPointSetting& record) const override;
    std::string ValueText(const AreaPointSetting& record) const override;
    bool ApplyChoice(AreaPointSetting& record, int index) const override;
    bool Renumbers() const override { return false; }
};
