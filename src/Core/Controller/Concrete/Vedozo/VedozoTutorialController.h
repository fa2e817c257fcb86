/*
 * Declares the introduction pages, which separate the player's close press from the plain act of
 * closing.
 */
#pragma once

#include "Core/Controller/Concrete/Vedozo/VedozoPageController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoScreens.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/View/Interface/Vedozo/IVedozoPageListener.h"
#include "Core/View/Interface/Vedozo/IVedozoRulesView.h"
#include "Core/View/Interface/Vedozo/IVedozoTutorialView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The pages that introduce the race; closing them leads to the rules.
class VedozoTutorialController final : public VedozoPageController, public IVedozoTutorialController
{
public:
    VedozoTutorialController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    // Closes the pages first and then opens the rules, in that order.
    void OnCloseButtonPressed() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    // Asks the context to close the screen registered under IVedozoTutorialController, and opens
    // nothing.
    void Close() override;
};

} // namespace Quadrel::Core
