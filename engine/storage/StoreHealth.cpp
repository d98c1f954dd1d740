/*
 * Keeps one process-wide list with an entry for each document whose latest write failed. A failure
 * adds or updates the entry, a success removes it, and listeners hear only of an added one.
 */
#include "engine/storage/StoreHealth.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::vector<StoreHealth::Failure>& Failures() {
    static std::vector<StoreHealth::Failure> failures;
    return failures;
}

}  // namespace

void StoreHealth::ReportWritten(const std::filesystem::path& document) {
    // Paths are compared as spelled, so a store must report the same spelling each time: "a/x" and
    // "a/./x" are two documents.
    std::erase_if(Failures(), [&document](const Failure& failure) { return failure.document == document; });
}

void StoreHealth::ReportFailed(const std::filesystem::path& document, std::string reason, int errorNumber) {
    std::vector<Failure>& failures = Failures();
    auto known = std::find_if(failures.begin(), failures.end(),
                              [&document](const Failure& failure) { return failure.document == document; });
    // A document that is already failing takes the newest reason but keeps its place and raises no
    // event.
    if (known != failures.end()) {
        known->reason = std::move(reason);
        known->errorNumber = errorNumber;
        return;
    }
    failures.push_back({document, std::move(reason), errorNumber});
    // A copy: a listener may report again.
    const Failure failure = failures.back();
    FailedEvent().Invoke(failure);
}

std::vector<StoreHealth::Failure> StoreHealth::Failing() {
    return Failures();
}

bool StoreHealth::AnyFailing() {
    return !Failures().empty();
}

Event<const StoreHealth::Failure&>& StoreHealth::FailedEvent() {
    static Event<const Failure&> event;
    return event;
}

void StoreHealth::Clear() {
    Failures().clear();
}

}  // namespace engine
