#pragma once

#include "Packages/CorvaneCore/Json/JsonFragment.h"
#include "Packages/CorvaneTrack/StandardPropsStrategyBase.h"

namespace Corvane::Services::Track {

/// The session's network and user id and the client id.
class Brelin4StandardPropsStrategy final : public StandardPropsStrategyBase
{
public:
    using StandardPropsStrategyBase::StandardPropsStrategyBase;
    using StandardPropsStrategyBase::Write;
    bool Write(Core::JsonFragment& request) override;
};

} // namespace Corvane::Services::Track
