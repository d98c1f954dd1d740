#pragma once

#include <memory>

#include "core/services/AuthResult.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Task.h"
#include "ui/flow/ITitleState.h"

// The network check after the tap; online players without a stored account get the sign-in popup
// and, once signed in, their data is fetched here.
class TitleState_NetCheck : public ITitleState {
public:
    static constexpr double SongRecordPullDelayMilliseconds = 300.0;

    using ITitleState::ITitleState;
    void StateStart() override;
    void StateEnd() override;
    eTitleState State() const override { return eTitleState::NetCheck; }

    void NetCheckCallBack(bool isOnline);
    bool CheckRunning() const { return subscription_.IsRunning(); }

    // The continuation of a finished sign-in in the popup.
    static engine::Task<void> SignedIn(::GameTitle& title, AuthResult authResult);

private:
    // Opens the sign-in popup (or moves on with a stored account); it awaits nothing.
    static void CheckLogin(::GameTitle& title);
    static engine::Task<void> FetchSignedInData(::GameTitle& title);

    engine::RoutineHandle subscription_;
    // Cleared at StateEnd: a result that arrives later is dropped.
    std::shared_ptr<bool> active_ = std::make_shared<bool>(true);
};
