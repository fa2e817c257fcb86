#pragma once

#include "Core/View/Interface/Campaign/IRemoteCampaignView.h"

#include <string>

namespace Quadrel::Core {

/// Three packages under a personal description; no countdown.
class ISubPackageCampaignView : public virtual IRemoteCampaignView
{
public:
    virtual void SetDescription(const std::string& description, const std::string& langCode) = 0;
};

} // namespace Quadrel::Core
