#pragma once

namespace Corvane::Ads {

/// The platform's tracking-authorisation questions; Android has constant answers.
struct NativeInterfaceHelper
{
    static bool CanRequestTrackingAuthorization() { return false; }
    static void RequestTrackingAuthorization() {}
    static int TrackingAuthorizationStatus() { return 0; }
};

} // namespace Corvane::Ads
