#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/Campaign/SubPackageCampaignView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/Campaign/IAutoCampaignView.h"
#include "Core/View/Interface/Campaign/ICampaignView.h"
#include "Core/View/Interface/Campaign/IChipOfferView.h"
#include "Core/View/Interface/Campaign/IJustForYouCampaignListener.h"
#include "Core/View/Interface/Campaign/IJustForYouCampaignView.h"
#include "Core/View/Interface/Campaign/IRemoteCampaignListener.h"
#include "Core/View/Interface/Campaign/ISubPackageCampaignView.h"
#include "Platform/Scene/Routine.h"

namespace Quadrel::Core {

/// The newer sub-package offer (NewSubpackageCampaign.qml): the same three items, each with an `oldPrice` that the
/// game leaves as the layout has it, and a `titleImage` that shows the root's `trSprite` for Turkish and its
/// `enSprite` otherwise, in place of the description.
class NewSubpackageCampaignView final : public SubPackageCampaignView
{
public:
    void SetDescription(const std::string& description, const std::string& langCode) override;
};

} // namespace Quadrel::Core
