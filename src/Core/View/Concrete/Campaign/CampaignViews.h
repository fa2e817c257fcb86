#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/Campaign/IAutoCampaignView.h"
#include "Core/View/Interface/Campaign/ICampaignView.h"
#include "Core/View/Interface/Campaign/IChipOfferView.h"
#include "Core/View/Interface/Campaign/IJustForYouCampaignView.h"
#include "Core/View/Interface/Campaign/IRemoteCampaignListener.h"
#include "Core/View/Interface/Campaign/ISubPackageCampaignView.h"
#include "Platform/Scene/Routine.h"

#include <vector>

namespace Quadrel::Core {

/// The looks of the lobby's offer popups (sales, watch and earn, the offer wall's promotion), by view name.
std::vector<ViewRefPair> CampaignViews();

} // namespace Quadrel::Core
