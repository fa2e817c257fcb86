#pragma once

#include "Packages/CorvaneCore/Json/JsonFragment.h"
#include "Packages/CorvaneTrack/StandardPropsStrategyBase.h"

namespace Corvane::Services::Track {

/// The maker's own network (18), the player id and the client id: the direct client's default.
class Brelin5StandardPropsStrategy final : public StandardPropsStrategyBase
{
public:
    using StandardPropsStrategyBase::StandardPropsStrategyBase;
    using StandardPropsStrategyBase::Write;
    bool Write(Core::JsonFragment& request) override;
};

} // namespace Corvane::Services::Track
