#pragma once

#include <string>
#include <vector>

#include "core/assets/TemplateCloneOption.h"
#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"

class ChooseEventPopup;

// A row of a choice-event popup: one option event, shown in the member list (with a remove button)
// while the record's list holds it, else in the candidate list (with an add button).
class ChooseEventRow : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Text> TextID;
    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<ChooseEventPopup> Popup;
    std::string OptionEventID;
    int RecordID = 0;

    // Member rows remove, candidate rows add.
    virtual bool Member() const = 0;
    void SetData(const std::string& optionEventID, ChooseEventPopup& popup);
    void RefreshData(int recordID);
    void Click();

protected:
    void Awake() override;

private:
    engine::ScopedConnection click_;
};

class Element_MapEdit_ChooseEventPool : public ChooseEventRow {
public:
    static constexpr const char* TemplateName = "Element_MapEdit_ChooseEventPool";
    bool Member() const override { return true; }
    static void RegisterTemplate();
};

class Element_MapEdit_ChooseEventList : public ChooseEventRow {
public:
    static constexpr const char* TemplateName = "Element_MapEdit_ChooseEventList";
    bool Member() const override { return false; }
    static void RegisterTemplate();
};

class Element_MapEdit_AreaRandomChooseEventPool : public ChooseEventRow {
public:
    static constexpr const char* TemplateName = "Element_MapEdit_AreaRandomChooseEventPool";
    bool Member() const override { return true; }
    static void RegisterTemplate();
};

class Element_MapEdit_AreaRandomChooseEventList : public ChooseEventRow {
public:
    static constexpr const char* TemplateName = "Element_MapEdit_AreaRandomChooseEventList";
    bool Member() const override { return false; }
    static void RegisterTemplate();
};

// The choice events of one record: every option event of the table twice, once in the member list and
// once in the candidate list, exactly one of the two visible. Adds append, removals take the first
// occurrence; every change is stored at once.
class ChooseEventPopup : public PopupUIBase {
public:
    engine::ObjRef<engine::ui::ScrollRect> ScrollViewPool;
    engine::ObjRef<engine::ui::ScrollRect> ScrollViewList;
    std::vector<engine::ObjRef<ChooseEventRow>> MemberRows;
    std::vector<engine::ObjRef<ChooseEventRow>> CandidateRows;
    engine::ObjRef<engine::ui::Button> ButtonX;
    int BoundID = 0;

    engine::Task<void> Init(UIStation& station) override;
    void Show(int id);
    using PopupUIBase::Show;
    void RefreshData();

    // The record's list, or null when the store does not hold the record.
    virtual const std::vector<std::string>* List(int id) const = 0;
    virtual void Store(int id, std::vector<std::string> list) = 0;

protected:
    void Awake() override;
    virtual engine::Task<ChooseEventRow*> TakeMember(TemplateCloneOption option) = 0;
    virtual engine::Task<ChooseEventRow*> TakeCandidate(TemplateCloneOption option) = 0;
    static void Build(engine::GameObject& root, ChooseEventPopup& popup, const std::string& titleKey);

private:
    engine::ScopedConnection clickX_;
};

// The choice events of a hunting area (ChooseEventIDList).
class PopupUI_MapEditor_ChooseEventPool : public ChooseEventPopup {
public:
    static constexpr const char* TemplateName = "PopupUI_MapEditor_ChooseEventPool";
    int HuntAreaID() const { return BoundID; }
    const std::vector<std::string>* List(int id) const override;
    void Store(int id, std::vector<std::string> list) override;
    static void Open(int huntAreaID);
    static void RegisterTemplate();

protected:
    engine::Task<ChooseEventRow*> TakeMember(TemplateCloneOption option) override;
    engine::Task<ChooseEventRow*> TakeCandidate(TemplateCloneOption option) override;
};

// The random choice events of an area (RandomChooseEventIDList).
class PopupUI_MapEditor_AreaRandomChooseEventPool : public ChooseEventPopup {
public:
    static constexpr const char* TemplateName = "PopupUI_MapEditor_AreaRandomChooseEventPool";
    int AreaID() const { return BoundID; }
    const std::vector<std::string>* List(int id) const override;
    void Store(int id, std::vector<std::string> list) override;
    static void Open(int areaID);
    static void RegisterTemplate();

protected:
    engine::Task<ChooseEventRow*> TakeMember(TemplateCloneOption option) override;
    engine::Task<ChooseEventRow*> TakeCandidate(TemplateCloneOption option) override;
};
