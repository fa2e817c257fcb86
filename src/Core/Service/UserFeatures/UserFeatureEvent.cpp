/*
 * Turns the reply to the timed-features request into one data event followed by the general
 * outcome. Good replies carry an offer and perhaps a booster; errors from the server and from the
 * request itself share one failure path with neither.
 */
#include "Core/Service/UserFeatures/UserFeatureEvent.h"

namespace Quadrel::Core {

namespace {

DailyBonusExtraChipOffer OfferOf(const std::optional<DailyBonusExtraChipFeature>& feature)
{
    // An absent feature becomes a default offer, not an empty optional, because the feature
    // service takes a missing offer for a failed request.
    if (!feature)
        return {};
    DailyBonusExtraChipOffer offer{
        .IsActive = feature->IsActive, .Countdown = feature->Countdown, .PackageType = feature->PackageType};
    // Without details the offer keeps its default `OfferInfo`.
    if (feature->Data) {
        offer.OfferInfo = {.Multiplier = feature->Data->Multiplier,
                           .DurationInDays = feature->Data->DurationInDays,
                           .IntervalInHours = feature->Data->IntervalInHours};
    }
    return offer;
}

} // namespace

UserFeatureEvent::UserFeatureEvent(std::shared_ptr<IWebService> web) : QueueableWebEvent(std::move(web), nullptr) {}

void UserFeatureEvent::OnWebRequestSuccess(UserFeatureResponse response)
{
    // A reply that carries the server's error is no answer.
    if (!response.Success()) {
        Fail(std::make_shared<Error>(ErrorType::Default, response.ErrorMessage()));
        return;
    }
    const std::optional<DailyBonusExtraChipOffer> offer = OfferOf(response.DailyBonusExtraChipPackage);
    // The steps capture locals by reference, so they must run before this method returns.
    Report(*this)
        .Then([&] {
            OnCompletedWithData.RaiseToAll(UserFeatureEventStatus::Success, offer, response.XpBooster, nullptr);
        })
        .Then([&] { OnEventSucceeded(); })
        .Finish();
}

void UserFeatureEvent::OnWebRequestFailure(WebError error)
{
    Fail(std::make_shared<WebError>(std::move(error)));
}

void UserFeatureEvent::Fail(ErrorPtr error)
{
    Report(*this)
        .Then([&] {
            OnCompletedWithData.RaiseToAll(UserFeatureEventStatus::GenericError, std::nullopt, std::nullopt, error);
        })
        .Then([&] { OnEventFailed(error); })
        .Finish();
}

} // namespace Quadrel::Core
