#pragma once

#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/View/Interface/LevelUp/IHowToPlayListener.h"
#include "Core/View/Interface/LevelUp/IHowToPlayView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The rules screen, opened from the main screen: pages of rules that the player swipes through, closed by its back
/// button or the back key.
class HowToPlayController final : public DisposableBaseController<>,
                                  public IHowToPlayListener,
                                  public IBackButtonClickable
{
public:
    HowToPlayController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsSuperior() const override { return true; }
    void OnBackButtonPressed() override;
    void OnAndroidBack() override { OnBackButtonPressed(); }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}
};

} // namespace Quadrel::Core
