/*
 * Finds the code and text at the root of a wrapped error by rethrowing it and following the nested
 * exceptions inwards.
 */
#include "account/identity/IdentityError.h"

namespace {

// Bounds the recursion; at this depth the wrapper itself is described.
constexpr int MaxNesting = 32;

IdentityErrorInfo Describe(const std::exception_ptr& error, int depth) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        // Tested before the IdentityException cast, so a wrapper around a WrongPassword error
        // gives code 12, not Failure.
        if (const auto* nested = dynamic_cast<const std::nested_exception*>(&thrown);
            nested != nullptr && nested->nested_ptr() && depth < MaxNesting)
            return Describe(nested->nested_ptr(), depth + 1);
        if (const auto* identity = dynamic_cast<const IdentityException*>(&thrown))
            return {identity->Code(), identity->what()};
        return {IdentityErrorCode::Failure, thrown.what()};
    } catch (...) {
        return {IdentityErrorCode::Failure, "unknown error"};
    }
}

}  // namespace

IdentityErrorInfo IdentityErrorInfo::RootOf(const std::exception_ptr& error) {
    if (!error)
        return {IdentityErrorCode::Failure, "unknown error"};
    return Describe(error, 0);
}
