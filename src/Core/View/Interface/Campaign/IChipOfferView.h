#pragma once

#include "Core/View/Interface/Campaign/IRemoteCampaignView.h"

namespace Quadrel::Core {

/// Several discounted chip packages, smallest first, with a countdown.
class IChipOfferView : public virtual IRemoteCampaignView
{};

} // namespace Quadrel::Core
