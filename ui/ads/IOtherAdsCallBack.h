/*
 * Vocabulary and listener contract for the second rewarded-video service. Each reply carries its
 * placement id, and load failures, show failures and completion use separate enums, so a listener
 * can tell at which stage an ad stopped.
 */
#pragma once

#include <string>

enum class OtherAdsLoadError { Unknown, Initialization, Internal, InvalidArgument, NoFill, Timeout };
enum class OtherAdsShowError { Unknown, NotInitialized, NotReady, VideoPlayerError, NoConnection, Internal };
enum class OtherAdsShowCompletionState { Skipped, Completed, Unknown };

// Returns a string literal, so the caller neither copies nor frees it; a value without a name of
// its own gives "UNKNOWN".
const char* OtherAdsShowCompletionStateName(OtherAdsShowCompletionState state);

// The combined load and show listener of the second rewarded-video service.
class IOtherAdsCallBack {
public:
    virtual ~IOtherAdsCallBack() = default;
    virtual void OnOtherAdsAdLoaded(const std::string& placementId) = 0;
    virtual void OnOtherAdsFailedToLoad(const std::string& placementId, OtherAdsLoadError error,
                                        const std::string& message) = 0;
    virtual void OnOtherAdsShowFailure(const std::string& placementId, OtherAdsShowError error,
                                       const std::string& message) = 0;
    virtual void OnOtherAdsShowStart(const std::string& placementId) = 0;
    virtual void OnOtherAdsShowClick(const std::string& placementId) = 0;
    virtual void OnOtherAdsShowComplete(const std::string& placementId,
                                        OtherAdsShowCompletionState state) = 0;
};
