#pragma once

#include "Core/Controller/Concrete/Vedozo/VedozoScreens.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/View/Interface/Vedozo/IVedozoPageListener.h"
#include "Core/View/Interface/Vedozo/IVedozoRulesView.h"
#include "Core/View/Interface/Vedozo/IVedozoTutorialView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class IVedozoService;

/// What the race's rules and tutorial share: they open only over an open race lobby, close with it, and close by
/// their button.
class VedozoPageController : public DisposableBaseController<>, public IVedozoPageListener
{
public:
    VedozoPageController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsPreconditionsSatisfied() const override;

protected:
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}
    virtual void Close() = 0;

    std::shared_ptr<IVedozoService> Vedozo;
};

} // namespace Quadrel::Core
