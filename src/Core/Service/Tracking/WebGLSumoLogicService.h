#pragma once

#include "Core/Service/Tracking/DummySumoLogicService.h"

#include <string_view>

namespace Quadrel::Core {

/// Only logs the vendor logins; for builds without a collector.
class WebGLSumoLogicService final : public DummySumoLogicService
{
public:
    void OnVendorLogin(std::string_view vendorName, std::string_view errorCode) override;
};

} // namespace Quadrel::Core
