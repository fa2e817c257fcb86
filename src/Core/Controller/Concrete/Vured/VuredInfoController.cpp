/*
 * Shows the rules of the mode as one marked-up text, together with a countdown. BuildRules joins
 * the localized pages, and OnViewLoaded sets the result once per load with the commission known at
 * that time. The time is filled from the schedule straight away and then follows its ticks.
 * Opening the screen is reported when it is shown, and the back button closes it through the
 * context.
 */
#include "Core/Controller/Concrete/Vured/VuredInfoController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vured/IVuredTimeManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

namespace {

/// A bullet of the "icons" sheet before each page, and the gap after it.
constexpr std::string_view RuleLine = "<size=20><sprite=\"icons\" index=4></size><space={1}>{0}";
// Fills {1} in RuleLine, which stands before {0} in the text although it is the second argument.
constexpr int BulletGap = 10;

} // namespace

VuredInfoController::VuredInfoController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                         Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _vured(serviceLocator->Get<VuredModel>()),
    _schedule(serviceLocator->Get<IVuredTimeManager>()), _localTracking(serviceLocator->Get<ILocalTrackingService>()),
    _tracking(serviceLocator->Get<ITrackService>()), _user(serviceLocator->Get<UserModel>())
{
    ViewName = Core::ViewName::VuredInfoView;
}

// Reads the keys vured_rules_1 to vured_rules_9. Only the last page is formatted with the
// commission, so a placeholder for it in an earlier page would not be filled. The break goes
// between pages and not after the last, which makes eight breaks for nine pages.
std::string VuredInfoController::BuildRules(std::int32_t commission)
{
    std::string rules;
    for (int page = 1; page <= RulePages; ++page) {
        const std::string key = Runtime::Format("vured_rules_{0}", page);
        const std::string text = page == RulePages ? Util::LocalizedFormat(key, commission) : Util::Localized(key);
        rules += Runtime::Format(RuleLine, text, BulletGap);
        if (page < RulePages)
            rules += "<br><br>";
    }
    return rules;
}

Task<std::optional<ViewData>> VuredInfoController::LoadView()
{
    const auto pin = Self(this);
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IVuredInfoView>(Core::ViewName::VuredInfoView);
    if (const auto view = As<IVuredInfoView>(data.View.Lock()))
        view->SetListener(Handle<IVuredInfoListener>(this));
    co_return data;
}

void VuredInfoController::OnViewLoaded()
{
    const auto view = ViewAs<IVuredInfoView>();
    if (!view)
        return;
    if (_schedule)
        WhileLoaded.Add(_schedule->OnVuredTick(), this, &VuredInfoController::OnVuredTick);
    // Without the model the default commission is shown, so the last page still has a number.
    view->SetInfoText(BuildRules(_vured ? _vured->Commission() : VuredModel::DefaultCommission));
    // Sets the time now, so the view need not wait for the first tick.
    if (_schedule)
        view->UpdateVuredTime(_schedule->TimeLeft());
}

void VuredInfoController::OnViewShown()
{
    DisposableBaseController::OnViewShown();
    if (_tracking) {
        // The Kingdom is taken from the active path at the moment of showing; it and the Genus are
        // sent empty when their source is absent.
        _tracking->Track({.Counter = "risky",
                          .Kingdom = _localTracking ? _localTracking->GetActivePath(1) : std::string(),
                          .Phylum = "rules_screen_seen",
                          .Genus = _user ? _user->Genus() : std::string()});
    }
}

// Nothing to release here: the view is fetched through ViewAs at each use and not kept in a field.
void VuredInfoController::OnViewUnloadStarted() {}

void VuredInfoController::OnBackButtonPressed()
{
    if (const auto context = Context.Lock())
        context->Close<IVuredInfoController>();
}

void VuredInfoController::OnVuredTick(const std::string& text)
{
    // A tick that finds no view is ignored.
    if (const auto view = ViewAs<IVuredInfoView>())
        view->UpdateVuredTime(text);
}

} // namespace Quadrel::Core
