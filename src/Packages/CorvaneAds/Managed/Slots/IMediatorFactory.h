/*
 * Declares the interface that turns a mediator type into a shared mediator, so callers need not
 * know the concrete class.
 */
#pragma once

#include "Packages/CorvaneAds/Context/ZuvaConstants.h"
#include "Packages/CorvaneAds/Managed/Slots/IMediator.h"

#include <memory>

namespace Corvane::Ads::Managed {

class IMediatorFactory
{
public:
    virtual ~IMediatorFactory() = default;
    virtual std::shared_ptr<IMediator> create(ZuvaConstants::MediatorType mediatorType) = 0;
};

} // namespace Corvane::Ads::Managed
