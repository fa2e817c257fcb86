#pragma once

#include "Packages/CorvaneAds/Context/ZuvaConstants.h"
#include "Packages/CorvaneAds/Managed/Slots/IMediator.h"
#include "Packages/CorvaneAds/Managed/Slots/IMediatorFactory.h"

#include <memory>

namespace Corvane::Ads::Managed {

/// No mediator is supported: every type is refused.
class MediatorFactory final : public IMediatorFactory
{
public:
    std::shared_ptr<IMediator> create(ZuvaConstants::MediatorType mediatorType) override;
};

} // namespace Corvane::Ads::Managed
