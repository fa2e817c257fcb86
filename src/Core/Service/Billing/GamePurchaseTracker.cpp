/*
 * Copies a purchase event's loosely typed fields, by key, into the fixed analytics record and
 * passes that to the tracking service.
 */
#include "Core/Service/Billing/GamePurchaseTracker.h"

#include "Core/Model/UserModel.h"
#include "Core/Service/Tracking/ITrackService.h"

namespace Quadrel::Core {

GamePurchaseTracker::GamePurchaseTracker(std::shared_ptr<ITrackService> tracking, std::shared_ptr<UserModel> user) :
    _tracking(std::move(tracking)), _user(std::move(user))
{}

void GamePurchaseTracker::LogEvent(const Corvane::Payments::IAP::PurchaseTrackEvent& event)
{
    if (!_tracking)
        return;
    // A missing field and one that holds no string both become an empty text.
    const auto text = [&](std::string_view key) {
        const auto* value = event.Data.Find(key);
        return value && value->AsString() ? *value->AsString() : std::string();
    };
    // The value counts only if it reads as an integer; otherwise 0 is sent.
    const auto* value = event.Data.Find("value");
    // `Attribute` is the one field whose key differs from its name: it is filled from "milestone".
    _tracking->Track(AnalyticsEvent{.Counter = text("counter"),
                                    .Kingdom = text("kingdom"),
                                    .Phylum = text("phylum"),
                                    .Class = text("class"),
                                    .Family = text("family"),
                                    .Genus = text("genus"),
                                    .Value = value && value->AsInteger() ? *value->AsInteger() : 0,
                                    .Attribute = text("milestone")});
}

std::optional<std::string> GamePurchaseTracker::CurrentPlayerId() const
{
    // The caller cannot tell a missing user model from a user without an id.
    return _user ? _user->UserId : std::nullopt;
}

} // namespace Quadrel::Core
