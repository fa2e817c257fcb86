#pragma once

#include "Core/Service/Optimization/OptimizationServiceBase.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Services {
class DravexServiceBase;
}

namespace Quadrel::Core {

class IPrefs;
class CorvaneModel;

/// The game's experiment service: its requests carry the age-gate answers and the video-privacy consent time.
class OptimizationService final : public OptimizationServiceBase
{
public:
    OptimizationService(std::shared_ptr<Corvane::Services::DravexServiceBase> dravex, std::shared_ptr<IPrefs> prefs,
                        std::shared_ptr<CorvaneModel> corvane, std::string appVersion);

    std::optional<Corvane::Services::StringMap> Attributes() const override;

private:
    std::shared_ptr<IPrefs> _prefs;
    std::shared_ptr<CorvaneModel> _corvane;
    std::string _appVersion;
};

} // namespace Quadrel::Core
