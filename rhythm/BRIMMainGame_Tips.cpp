/*
 * Builds the guide objects held by TipGuides and passes calls and move-end events on to it.
 * Template names and OriginPosition must be set before TipPiontPoolInitial, which copies them into
 * the guides.
 */
#include "core/settings/MGSetting.h"
#include "engine/core/Templates.h"
#include "rhythm/BRIMMainGame.h"
#include "rhythm/NoteTemplates.h"

void BRIMMainGame::TipPiontPoolInitial() {
    engine::GameObject* scene = MainScene.Get();
    // Emptied before the early return, so a rebuild without templates leaves no guides from the
    // previous one listed.
    tipConnections_.clear();
    TipGuides.TipPiontPool.clear();
    TipGuides.MainTipPiont.fill(nullptr);
    if (Templates.MainTipPiont.empty() || Templates.TipPiontObj.empty())
        return;
    for (int i = 0; i < Tips::MainGuideCount; ++i) {
        auto* guide = engine::Templates::InstantiateAs<MainTipPiontObj>(NoteTemplates::Group,
                                                                        Templates.MainTipPiont, scene);
        if (guide == nullptr) {
            // Main guides are all or nothing: if the second fails, the slot of the first is
            // cleared too and no free guides are made.
            TipGuides.MainTipPiont.fill(nullptr);
            return;
        }
        guide->Id = i;
        guide->OriginPosition = OriginPosition;
        guide->GetTransform().SetLocalPosition({});
        guide->GetGameObject().SetActive(false);
        tipConnections_.push_back(guide->TipMoveEnd.Connect([this](int id) { TipMoveEndEvent(id); }));
        TipGuides.MainTipPiont[static_cast<size_t>(i)] = guide;
    }
    for (int i = 0; i < FreeGuideCount; ++i) {
        auto* guide =
            engine::Templates::InstantiateAs<TipPiontObj>(NoteTemplates::Group, Templates.TipPiontObj, scene);
        // Free guides may run short; those already made stay in the pool.
        if (guide == nullptr)
            break;
        guide->OriginPosition = OriginPosition;
        guide->GetTransform().SetLocalPosition({});
        guide->GetGameObject().SetActive(false);
        TipGuides.TipPiontPool.push_back(guide);
    }
}

void BRIMMainGame::TipMoveEndEvent(int TipId) {
    TipGuides.TipMoveEndEvent(TipId);
}

void BRIMMainGame::TipClose() {
    // Closing also depends on the tip ball setting, whereas TipPoolReset works whatever that
    // setting is.
    if (MGSetting::UseTipBall() && TipGuides.HasGuides())
        TipGuides.TipClose();
}

void BRIMMainGame::TipPoolReset() {
    if (TipGuides.HasGuides())
        TipGuides.TipPoolReset();
}
