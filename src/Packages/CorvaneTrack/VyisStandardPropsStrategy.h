#pragma once

#include "Packages/CorvaneCore/Json/JsonFragment.h"
#include "Packages/CorvaneTrack/StandardPropsStrategyBase.h"

namespace Corvane::Services::Track {

/// The identity service's game accounts (47), the player id and the client id.
class VyisStandardPropsStrategy final : public StandardPropsStrategyBase
{
public:
    using StandardPropsStrategyBase::StandardPropsStrategyBase;
    using StandardPropsStrategyBase::Write;
    bool Write(Core::JsonFragment& request) override;
};

} // namespace Corvane::Services::Track
