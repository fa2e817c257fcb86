#pragma once

#include "Core/Controller/Concrete/Vedozo/VedozoScreens.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IAutoDisplayable.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class IVedozoService;

/// Holds the turn of the automatic popups while the lobby opens the final chest, and starts that sequence through
/// the race service once its turn has come. Its view shows nothing of its own.
class VedozoFinalPrizeAnimController final : public DisposableBaseController<>,
                                             public IVedozoFinalPrizeAnimController,
                                             public IAutoDisplayable
{
public:
    static constexpr int Priority = 32;

    VedozoFinalPrizeAnimController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    int GetPriority() const override { return Priority; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    std::shared_ptr<IVedozoService> _vedozo;
};

} // namespace Quadrel::Core
