/*
 * Builds the three ways a request can end, setting only the fields that belong to each: a user
 * with success (possibly null), an error with failure, neither with cancellation.
 */
#include "account/identity/IIdentityClient.h"

#include <utility>

IdentityOutcome IdentityOutcome::Success(std::shared_ptr<IAuthUser> user) {
    IdentityOutcome outcome;
    outcome.status = Status::Succeeded;
    outcome.user = std::move(user);
    return outcome;
}

IdentityOutcome IdentityOutcome::Failure(std::exception_ptr error) {
    IdentityOutcome outcome;
    outcome.status = Status::Faulted;
    outcome.error = std::move(error);
    return outcome;
}

IdentityOutcome IdentityOutcome::Cancelled() {
    IdentityOutcome outcome;
    outcome.status = Status::Cancelled;
    return outcome;
}
