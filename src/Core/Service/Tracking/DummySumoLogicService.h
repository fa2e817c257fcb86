/*
 * Every override has an empty body, so callers can report their steps without checking whether a
 * funnel is present. No state is kept, so the calls may come in any order and number.
 */
#pragma once

#include "Core/Service/Tracking/ISumoLogicService.h"
#include "Runtime/DateTime.h"

#include <string_view>

namespace Quadrel::Core {

/// Measures nothing: the funnel the game runs with.
class DummySumoLogicService : public ISumoLogicService
{
public:
    void OnAppStarted(DateTime, bool) override {}
    void OnInteractive() override {}
    void OnLoginStart(std::string_view) override {}
    void OnVendorLogin(std::string_view, std::string_view) override {}
    void OnWebLogin() override {}
    void OnWebLoginFail(std::string_view) override {}
    void OnGameServerLogin(std::string_view) override {}
    void OnMainView() override {}
    void OnSocketError(std::string_view, std::string_view) override {}
    void OnSuccessfulLogin() override {}
};

} // namespace Quadrel::Core
