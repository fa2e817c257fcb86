#pragma once

#include "Packages/CorvaneServices/Log/IEntryModifier.h"

namespace Kvr::RemoteLogging {

/// Puts this run's session id on every entry of the kit's log-service output.
class CustomModifier final : public Corvane::Services::IEntryModifier
{
public:
    void Modify(Corvane::Core::VariantMap& entry) override;
};

} // namespace Kvr::RemoteLogging
