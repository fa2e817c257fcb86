#pragma once

namespace Corvane::Ads::Managed {

/// The early-close confirmation that the engine's companion shows over a full-screen ad.
class IConfirmationDialog
{
public:
    virtual ~IConfirmationDialog() = default;
    virtual void Show() = 0;
    virtual void Dismiss() = 0;
};

} // namespace Corvane::Ads::Managed
