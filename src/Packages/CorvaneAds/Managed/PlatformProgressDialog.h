#pragma once

#include "Packages/CorvaneAds/Managed/IProgressDialog.h"

#include <string>

namespace Corvane::Ads::Managed {

/// The companion's "Loading..." wait over a full-screen ad.
class PlatformProgressDialog final : public IProgressDialog
{
public:
    void SetMessage(const std::string& message) override { _message = message; }
    void Show() override;
    void Dismiss() override;

private:
    std::string _message;
};

} // namespace Corvane::Ads::Managed
