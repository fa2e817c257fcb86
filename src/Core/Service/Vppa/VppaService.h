#pragma once

#include "Core/Service/Vppa/IVppaService.h"

#include <memory>

namespace Quadrel::Core {

class CorvaneModel;
class IPrefs;
class ITrackService;
class OptimizationServiceBase;

/// The video-privacy consent: due whenever the "vppa_dialog_trigger" experiment says so; the consent's time is kept
/// per player, and the experiment requests report it.
class VppaService final : public IVppaService
{
public:
    VppaService(std::shared_ptr<OptimizationServiceBase> experiments, std::shared_ptr<IPrefs> prefs,
                std::shared_ptr<CorvaneModel> corvane, std::shared_ptr<ITrackService> tracking);

    Event<>& OnVppaDialogShowRequired() override { return _onShowRequired; }
    Event<>& OnVppaApproved() override { return _onApproved; }
    bool CheckVppaDialogAvailable() override;
    void SetApproved() override;

private:
    std::shared_ptr<OptimizationServiceBase> _experiments;
    std::shared_ptr<IPrefs> _prefs;
    std::shared_ptr<CorvaneModel> _corvane;
    std::shared_ptr<ITrackService> _tracking;
    Event<> _onShowRequired;
    Event<> _onApproved;
};

} // namespace Quadrel::Core
