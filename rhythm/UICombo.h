#pragma once

#include <array>
#include <string>

#include "engine/base/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The combo counter: the running combo, popping on every hit, with a label naming the latest hit's
// grade, drawn by how clean the play has been so far: between filled arrows while every hit was
// Perfect+, between hollow arrows in the colour of the worst grade while no hit missed, and plain in
// white after a miss.
class UICombo : public engine::Behaviour {
public:
    static constexpr float PopRate = 1.2f;
    static constexpr float PopTime = 0.2f;
    static constexpr float BreakTime = 0.35f;

    engine::ObjRef<engine::GameObject> ComboObj;
    engine::ObjRef<engine::ui::Text> ComboText;
    engine::ObjRef<engine::ui::Text> UI_GradeText;
    std::array<std::string, 5> GradeString;
    std::array<std::string, 5> GradeStringFC;
    std::array<std::string, 5> GradeStringAP;
    // The break burst: a ring that grows and fades where the counter stood.
    engine::ObjRef<engine::ui::Image> FX_Particle_Break;
    int AllGrade = 4;
    engine::Color AllPerfectColor{1.0f, 1.0f, 0.0f, 1.0f};
    engine::Color AllGreatColor{0.35f, 1.0f, 0.35f, 1.0f};
    engine::Color AllGoodColor{0.35f, 1.0f, 1.0f, 1.0f};

    // The grade label texts, from the string tables (Start runs it).
    void BuildGradeStrings();

    virtual void ComboClear();
    virtual void ComboEnd();
    virtual void ComboColse();
    virtual void ComboSet(int HitGrade);
    void AllPerfectReset();

    bool Showing() const { return ComboObj && ComboObj->ActiveSelf(); }
    bool BreakPlaying() const { return breakTime_ >= 0.0f; }

    static UICombo& Build(engine::GameObject& parent);

protected:
    void Start() override;
    void Update() override;

private:
    void SetLabelColor(engine::Color color);

    // The pop and the burst run on the counter's own clock (a hit allocates nothing).
    float popTime_ = -1.0f;
    float breakTime_ = -1.0f;
};
