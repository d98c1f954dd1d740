#pragma once

#include <functional>
#include <optional>

#include "core/services/ServerAPIResult.h"
#include "island/base/work/WorkFinishResult.h"
#include "net/wire/EnvelopeRecords.h"
#include "tools/devserver/PlayerInfoRules.h"

// The device's own rules (the island base, missions, story and shop families) as the device applies
// them in local mode, run on a user's server state: the state is made the device's live save (in its
// device form) while the rule's check and its change run, then written back. A refused rule leaves the
// state as it was. The data tables and the island layouts must be loaded.
class IslandFamilyRules {
public:
    using Refusal = PlayerInfoRules::Refusal;

    // What a rule left: nothing or its refusal, and the records of a collected work.
    struct Outcome {
        std::optional<Refusal> refusal;
        std::optional<WorkFinishResult> finish;
    };

    // Runs `check` and, when it succeeds, `apply` with the state live; the state takes the change.
    static Outcome Run(wire::ApiSaveData& state, const std::function<ServerAPIResult()>& check,
                       const std::function<void()>& apply);
    // The same for a collect, whose apply gives the finished work's records.
    static Outcome RunFinish(wire::ApiSaveData& state, const std::function<ServerAPIResult()>& check,
                             const std::function<WorkFinishResult()>& apply);
    // Runs `change`, which may refuse part-way: a refusal leaves the state as it was.
    static Outcome RunRefusable(wire::ApiSaveData& state, const std::function<ServerAPIResult()>& change);
    // Reads with the state live (nothing is written back).
    static void Read(wire::ApiSaveData& state, const std::function<void()>& read);

    // The partial results a collect's reply carries.
    static void AttachFinish(wire::ResponseResult& reply, const WorkFinishResult& finish);
    // A rule's outcome in its reply: the refusal, or the success with the changed state and the
    // collected work's records. True when the changed state is to be kept.
    static bool Conclude(const Outcome& outcome, wire::ResponseResult& reply,
                         const wire::ApiSaveData& changed);
};
