/*
 * Declares the rules page, whose close press goes straight to its own Close and opens no further
 * screen.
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

// Forward declarations are enough here, since the class only keeps shared pointers to these types.
class ITrackService;
class UserModel;

/// The race's rules, tracked each time they show.
class VedozoRulesController final : public VedozoPageController, public IVedozoRulesController
{
public:
    VedozoRulesController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    void OnCloseButtonPressed() override { Close(); }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewShown() override;
    void Close() override;

private:
    // Without this service the page still shows, but nothing is tracked.
    std::shared_ptr<ITrackService> _tracking;
    // May be null; the event then goes out with an empty Genus.
    std::shared_ptr<UserModel> _user;
};

} // namespace Quadrel::Core
