/*
 * Answers the connection check with false through the callback, before the completed task is
 * returned, and reduces the three platform sign-ins to log lines.
 */
#include "core/services/defaults/DefaultLoginManager.h"

#include "core/services/defaults/DefaultServiceLog.h"
#include "engine/tasks/TaskCombinators.h"

engine::Task<void> DefaultLoginManager::CheckInternetConnection(std::function<void(bool)> callback) {
    LogDefaultService("LoginManager.CheckInternetConnection");
    if (callback)
        callback(false);
    return engine::CompletedTask();
}

// Neither callback runs, here or in the Apple and Google variants, so no result or status reaches
// the caller.
void DefaultLoginManager::DoFBLogin(AuthCallback /*callback*/, StatusCallback /*status*/) {
    LogDefaultService("LoginManager.DoFBLogin");
}

void DefaultLoginManager::DoAppleLogin(AuthCallback /*callback*/, StatusCallback /*status*/) {
    LogDefaultService("LoginManager.DoAppleLogin");
}

void DefaultLoginManager::DoGoogleLogin(AuthCallback /*callback*/, StatusCallback /*status*/) {
    LogDefaultService("LoginManager.DoGoogleLogin");
}
