#pragma once

#include <string>

namespace Corvane::Ads::Managed {

/// The "Loading..." wait that the engine's companion shows over a full-screen ad.
class IProgressDialog
{
public:
    virtual ~IProgressDialog() = default;
    virtual void SetMessage(const std::string& message) = 0;
    virtual void Show() = 0;
    virtual void Dismiss() = 0;
};

} // namespace Corvane::Ads::Managed
