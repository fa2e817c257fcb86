/*
 * Keeps the player's wheel state and the wheel catalogue up to date and runs the purchase of a
 * spin. A refresh fetches the user data first and the catalogue only if its checksum no longer
 * fits; callers share one pending task for it. A purchase by ad, ticket or store product also has
 * one shared task, which completes once a refresh shows an unclaimed wheel. Updated user data arms
 * a timer that starts the next refresh. Both pending tasks sit in optional members that are
 * emptied before they are completed.
 */
#include "Core/Service/FortuneWheel/FortuneWheelService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Wheel/FortuneWheelPurchaseRequest.h"
#include "Core/Service/Ad/IRewardedAdService.h"
#include "Core/Service/FortuneWheel/FortuneWheelEvent.h"
#include "Core/Service/FortuneWheel/FortuneWheelPurchaseEvent.h"
#include "Core/Service/FortuneWheel/FortuneWheelUserEvent.h"
#include "Core/Service/Timing/ITimingManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vip/IVipService.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"
#include "Runtime/Random.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

constexpr const char* RefreshFailed = "user data refresh failed";
constexpr const char* Unsupported = "unsupported priceType, wheelType combination";

ErrorPtr MakeError(ErrorType type, std::string message)
{
    return std::make_shared<Error>(type, std::move(message));
}

} // namespace

FortuneWheelService::FortuneWheelService(Services services) : _services(std::move(services))
{
    // A given spread function is kept; the default draws a new random number of seconds for each
    // timer, so clients whose countdowns end together do not all ask at once.
    if (!_services.RefreshSpread)
        _services.RefreshSpread = [] {
            return Runtime::Random::Range(1, static_cast<int>(MaxRefreshSpread.WholeSeconds()) + 1);
        };
    // Without an ad service nothing is subscribed; an ad purchase then ends at once with
    // `NoAdAvailable`.
    if (_services.RewardedAds) {
        _subscriptions.Add(
            _services.RewardedAds->OnVideoStatusChanged(), this,
            [this](RewardedVideoType place, RewardedVideoResult result) { OnVideoStatusChanged(place, result); });
    }
    _subscriptions.Add(_userData->OnDataUpdated, this, [this] { OnUserDataUpdated(); });
}

FortuneWheelService::~FortuneWheelService()
{
    StopCountdownTimer();
}

// A free wheel wins when both kinds are on offer. Wheels already won but not claimed do not count
// here.
std::optional<WheelType> FortuneWheelService::FortuneWheelButtonType() const
{
    if (_userData->AdData)
        return WheelType::Free;
    if (HasAnySuperWheelAvailable())
        return WheelType::Super;
    return std::nullopt;
}

// Gives a position in the list, not a segment number: with segments 3, 5 and 9 and a default
// segment of 5 the result is 1. No match gives 0, the same as a match on the first wheel.
int FortuneWheelService::GetUserSegment(WheelType wheelType) const
{
    const auto& wheels = wheelType == WheelType::Free ? _wheelData->FreeWheels : _wheelData->SuperWheels;
    const auto found = std::ranges::find_if(
        wheels, [this](const WheelPtr& wheel) { return wheel->Segment == _userData->DefaultWheel.Segment; });
    return found == wheels.end() ? 0 : static_cast<int>(found - wheels.begin());
}

Task<TaskResult<std::shared_ptr<FortuneWheelUserData>>> FortuneWheelService::GetFreshUserData()
{
    // Calls made while a refresh is running get its task, so they send no second request.
    if (_userDataRequest && !_userDataRequest->GetTask().IsCompleted())
        return _userDataRequest->GetTask();
    if (_userDataRequest)
        _userDataRequest->TrySetCanceled();
    _userDataRequest.emplace();
    // The task is taken now because `CompleteFetch` empties the member, as happens right below
    // when there is no web service.
    const auto task = _userDataRequest->GetTask();
    // The old timer would ask again for data that is already being fetched.
    StopCountdownTimer();
    const std::uint64_t request = ++_requestCount;
    // Answers count only while their number is the live one. If request 4 is killed and 5 starts,
    // the late answer of 4 finds 5 here and is dropped; 0 means that none is awaited.
    _liveRequest = request;
    if (!_services.Web) {
        CompleteFetch(MakeError(ErrorType::Default, "Fortune Wheel user response is null"));
        return task;
    }
    // The service fills its model itself, so that the answer of a killed refresh is ignored.
    const auto fetch = New<FortuneWheelUserEvent>(
        _services.Web,
        [weak = Handle<FortuneWheelService>(Runtime::Self(this))] {
            // The request may outlive the service, so it holds a weak handle and reports no first
            // wheel once the service is gone.
            const auto self = weak.Lock();
            return self && self->IsFirstWheel();
        },
        nullptr);
    // The handler takes the event as a plain pointer, since a shared one stored in the event's own
    // handler list would keep the event alive for good.
    fetch->OnSucceeded.AddForEventLifetime(this, [this, request, event = fetch.get()] {
        if (request != _liveRequest)
            return;
        _userData->Fill(*event->Response);
        // The catalogue is fetched if it has no checksum yet or if the user data names another
        // one. With `a` held, a user checksum of `b` triggers the fetch; `a` or an empty one does
        // not.
        const bool stale = _wheelData->Checksum.empty() ||
                           (!_userData->Checksum.empty() && _userData->Checksum != _wheelData->Checksum);
        if (stale)
            FetchCatalogue();
        else
            CompleteFetch(nullptr);
    });
    fetch->OnFailed.AddForEventLifetime(this, [this, request](const ErrorPtr& error) {
        if (request == _liveRequest)
            CompleteFetch(error);
    });
    fetch->Execute();
    return task;
}

void FortuneWheelService::FetchCatalogue()
{
    // The catalogue runs under the number of the refresh it belongs to, so killing that refresh
    // also discards this answer.
    const std::uint64_t request = _liveRequest;
    const auto fetch = New<FortuneWheelEvent>(_services.Web, nullptr);
    fetch->OnSucceeded.AddForEventLifetime(this, [this, request, event = fetch.get()] {
        if (request != _liveRequest)
            return;
        // Filled before completion, so whoever waits for the refresh finds user data and catalogue
        // matching.
        _wheelData->Fill(event->Response->Checksum, event->Response->FreeWheels, event->Response->SuperWheels);
        CompleteFetch(nullptr);
    });
    fetch->OnFailed.AddForEventLifetime(this, [this, request](const ErrorPtr& error) {
        // A failed catalogue fails the whole refresh, although the user data has already been
        // filled.
        if (request == _liveRequest)
            CompleteFetch(error);
    });
    fetch->Execute();
}

void FortuneWheelService::CompleteFetch(ErrorPtr error)
{
    _liveRequest = 0;
    if (!_userDataRequest)
        return;
    // The member is emptied before the result is set: code that resumes on the result may ask for
    // a refresh straight away, as the retry in `RefreshAfterPurchase` does, and must be able to
    // start a new one.
    const auto source = *std::exchange(_userDataRequest, std::nullopt);
    // The model goes along even with an error, so having a value does not prove that the data is
    // fresh.
    source.TrySetResult(UserDataResult{.SuccessValue = _userData, .Error = std::move(error)});
}

void FortuneWheelService::OnUserDataUpdated()
{
    Logger::Info("FortuneWheelService OnUserDataUpdated");
    _onUserWheelDataUpdated.Raise();
    StopCountdownTimer();
    const std::int64_t countdown = _userData->GetCountdown();
    // An elapsed countdown arms no timer, which keeps a refresh from leading straight to the next
    // one.
    if (countdown < 1 || !_services.Timing)
        return;
    // The spread is added on top, so the request never comes before the countdown ends: 120
    // seconds left and a spread of 7 give 127.
    const auto seconds = static_cast<double>(countdown + _services.RefreshSpread());
    // `GetFreshUserData` disposes this timer as soon as it starts a request. The weak wrapper
    // keeps a tick from reaching a service that is gone.
    _countdownTimer = _services.Timing->SetInterval(
        TimeSpan::FromSeconds(seconds), Runtime::Weak(this, [this] {
            Logger::Info("[FortuneWheelService]::OnWheelCountDownEnd: Sending new request to refresh");
            GetFreshUserData();
        }));
}

void FortuneWheelService::StopCountdownTimer()
{
    // The member is cleared before the timer is disposed, so repeated calls do nothing.
    if (_countdownTimer)
        std::exchange(_countdownTimer, nullptr)->Dispose();
}

// Lists the free wheel first, then the super wheels. The entries are the catalogue's own objects,
// and their `IsDouble` is overwritten from the user data, so other holders of these wheels see the
// change.
std::vector<WheelPtr> FortuneWheelService::GetAvailableWheels()
{
    std::vector<WheelPtr> wheels;
    if (const auto& ad = _userData->AdData) {
        const auto found = std::ranges::find_if(_wheelData->FreeWheels,
                                                [&](const WheelPtr& wheel) { return wheel->Segment == ad->Segment; });
        // An offered segment that the catalogue does not know is left out.
        if (found != _wheelData->FreeWheels.end()) {
            (*found)->IsDouble = ad->IsDouble;
            wheels.push_back(*found);
        }
    }
    if (_userData->IsSuperWheelActive()) {
        const auto& superWheels = _wheelData->SuperWheels;
        for (const WheelData& entry : *_userData->AvailableWheels) {
            // The segment serves as an index into the super wheels here: with three of them 0 to 2
            // are taken, while -1 and 3 are skipped.
            if (entry.Segment < 0 || entry.Segment >= static_cast<int>(superWheels.size()))
                continue;
            const WheelPtr& wheel = superWheels[static_cast<std::size_t>(entry.Segment)];
            wheel->IsDouble = entry.IsDouble;
            wheels.push_back(wheel);
        }
    }
    return wheels;
}

std::vector<ClaimableWheel> FortuneWheelService::GetClaimableWheels() const
{
    // Returns a copy, empty when the server sent no list.
    return _userData->UnclaimedWheels.value_or(std::vector<ClaimableWheel>());
}

// Searches by segment number, not by position, and gives null when there is no such wheel; callers
// have to check.
WheelPtr FortuneWheelService::GetWheel(WheelType wheelType, int segment) const
{
    const auto& wheels = wheelType == WheelType::Free ? _wheelData->FreeWheels : _wheelData->SuperWheels;
    const auto found = std::ranges::find_if(wheels, [&](const WheelPtr& wheel) { return wheel->Segment == segment; });
    return found == wheels.end() ? nullptr : *found;
}

std::string FortuneWheelService::GetCampaignId() const
{
    const DateTime start = _userData->SuperWheelStartDate.value_or(DateTime());
    // Whole seconds only, so two start times within the same second give the same id.
    return Format("{0}", start.Ticks() / TimeSpan::TicksPerSecond);
}

// Makes an already finished task for refusals and leaves `_purchase` alone.
Task<TaskResult<ClaimableWheel>> FortuneWheelService::Failed(ErrorType type, std::string message)
{
    return Task<PurchaseResult>::FromResult(PurchaseResult{.Error = MakeError(type, std::move(message))});
}

// Supports a free wheel by ad and a super wheel by ticket or store product; other combinations
// fail at once. The returned task usually completes later, through `CompletePurchase`.
Task<TaskResult<ClaimableWheel>> FortuneWheelService::PurchaseWheel(WheelType wheelType, int segment,
                                                                    PriceType priceType)
{
    // One purchase at a time: a second call gets the running one's task, even if it asks for
    // another wheel.
    if (_purchase && !_purchase->GetTask().IsCompleted())
        return _purchase->GetTask();
    if (_purchase)
        _purchase->TrySetCanceled();
    _purchase.emplace();
    // Kept locally because a purchase that fails immediately empties `_purchase` before this
    // method returns.
    const auto task = _purchase->GetTask();
    // Frees the slot so that the next call can start afresh, and answers with a separate finished
    // task that carries the reason.
    const auto abandon = [this](ErrorType type, std::string message) {
        std::exchange(_purchase, std::nullopt)->TrySetCanceled();
        return Failed(type, std::move(message));
    };

    if (wheelType == WheelType::Free && priceType == PriceType::Ad) {
        const auto& ad = _userData->AdData;
        // Built before the ad is shown, since the reward arrives later in `OnVideoStatusChanged`,
        // which sends this stored request. Without ad data the token is empty and the timestamp 0.
        _lastPurchaseRequest = New<FortuneWheelPurchaseRequest>(wheelType, segment, ad ? ad->Token : std::string(),
                                                                ad ? ad->Timestamp : 0);
        std::optional<std::string> funnelId;
        // This call can also set `funnelId`, so it has to come before the click is reported.
        const bool available = _services.RewardedAds && _services.RewardedAds->IsRewardedAdAvailable(funnelId);
        // The click is reported even when there is no ad to show.
        if (_services.RewardedAds) {
            _services.RewardedAds->SendRewardedAdClicked(
                std::string("FortuneWheel:") + (available ? "available" : "not_available"), "", funnelId.value_or(""));
        }
        if (!available)
            return abandon(ErrorType::NoAdAvailable, "no rewarded ad available");
        // The task stays open until the ad's outcome comes in.
        _services.RewardedAds->ShowRewardedAd(RewardedVideoType::FortuneWheel);
        return task;
    }
    if (wheelType == WheelType::Super && priceType == PriceType::Ticket) {
        _lastPurchaseRequest = New<FortuneWheelPurchaseRequest>(wheelType, segment, priceType);
        SendPurchaseRequest();
        return task;
    }
    if (wheelType == WheelType::Super && priceType == PriceType::InApp) {
        const WheelPtr wheel = GetWheel(WheelType::Super, segment);
        if (!wheel)
            return abandon(ErrorType::Default, "expected wheel is null");
        const ProductItem* product = nullptr;
        if (_services.Products && _services.Products->WheelProducts) {
            const auto& products = *_services.Products->WheelProducts;
            const auto found =
                std::ranges::find_if(products, [&](const ProductItem& item) { return item.Id == wheel->ProductId; });
            product = found == products.end() ? nullptr : &*found;
        }
        // No purchase event is created for an unknown product; a missing factory ends in the same
        // failure.
        const auto purchase = product && _services.MakeInAppPurchase ? _services.MakeInAppPurchase() : nullptr;
        if (!product || !purchase || !_services.Executor)
            return abandon(ErrorType::Default, "expected wheel product is null");
        Logger::Info("{0}.{1}: Current chip: {2}, item; productId: {3}, amount: {4}, price: {5}",
                     "IFortuneWheelService", "OnPurchaseEvent", _services.User ? _services.User->Chips() : 0,
                     product->Id, product->AmountAsLong(), product->Price());
        // The success handler and the tracking read the selected product later, so it has to be
        // set before the purchase is queued.
        _services.Products->SetSelectedProduct(product->Id);
        purchase->OnPurchaseFlowSucceeded.AddForEventLifetime(
            this, [this](const PurchaseFlowEvent::PurchaseFlowResult& result) {
                Logger::Info("IFortuneWheelService.OnPurchaseSucceeded");
                // A single refresh without retry: if it shows no unclaimed wheel, the purchase
                // task fails. It is not awaited, so tracking and VIP points do not depend on its
                // outcome.
                RefreshAfterPurchase(false).Forget();
                TrackInAppPurchase(result.LastPurchaseTransactionId);
                // The server has added the spin's VIP points: they fly into the top bar's progress, as a purchase
                // in the store does.
                const auto& bought = _services.Products->SelectedProductItem();
                if (_services.Vip && bought && bought->VipPoint > 0)
                    _services.Vip->AddVipPoint(bought->VipPoint, "purchase");
            });
        purchase->OnFailed.AddForEventLifetime(this, [this](const ErrorPtr& error) {
            // The error's type is passed on while the text is fixed; a missing error counts as
            // `Default`.
            const ErrorType type = error ? error->Type() : ErrorType::Default;
            Logger::Info("{0}.{1}: Reason : {2}, {3}", "IFortuneWheelService", "OnPurchaseFailed", EnumName(type),
                         error ? error->ErrorMessage() : "");
            FailPurchase(type, "unsupported priceType, wheelType combination or cancelled by user");
        });
        // Queued only after both handlers are attached, so that neither outcome can be missed.
        _services.Executor->Enqueue(purchase);
        return task;
    }
    return abandon(ErrorType::Default, Unsupported);
}

void FortuneWheelService::SendPurchaseRequest()
{
    // Fails the purchase instead of leaving its task open forever.
    if (!_services.Web || !_lastPurchaseRequest) {
        FailPurchase(ErrorType::Default, RefreshFailed);
        return;
    }
    const auto purchase = New<FortuneWheelPurchaseEvent>(_services.Web, _lastPurchaseRequest);
    // The server has accepted the spin, so the refresh may repeat until the won wheel shows up.
    purchase->OnSucceeded.AddForEventLifetime(this, [this] { RefreshAfterPurchase(true).Forget(); });
    purchase->OnFailed.AddForEventLifetime(
        this, [this](const ErrorPtr&) { FailPurchase(ErrorType::Default, RefreshFailed); });
    purchase->Execute();
}

// Refreshes until an unclaimed wheel appears and completes the purchase with the first one. With
// `retry` there are at most `MaxPurchaseRefreshes` fetches: if that were 3, the count goes 0, 1, 2
// and the third miss fails the purchase.
Task<> FortuneWheelService::RefreshAfterPurchase(bool retry)
{
    while (true) {
        UserDataResult result;
        try {
            result = co_await GetFreshUserData();
        } catch (const std::exception& error) {
            // An exception from the awaited refresh counts as a failed try, so the purchase task
            // still gets an outcome.
            result.Error = MakeError(ErrorType::Default, error.what());
        }
        // A successful refresh is not enough; the won wheel must be in the unclaimed list.
        if (result.IsSuccess() && _userData->UnclaimedWheels && !_userData->UnclaimedWheels->empty()) {
            _refreshRetryCount = 0;
            CompletePurchase(PurchaseResult{.SuccessValue = _userData->UnclaimedWheels->front()});
            co_return;
        }
        if (retry && _refreshRetryCount < MaxPurchaseRefreshes - 1) {
            ++_refreshRetryCount;
            continue;
        }
        // The counter is a member, so both ways out reset it; otherwise the next purchase would
        // start with fewer tries.
        _refreshRetryCount = 0;
        FailPurchase(ErrorType::Default, RefreshFailed);
        co_return;
    }
}

void FortuneWheelService::CompletePurchase(PurchaseResult result)
{
    // Emptied before the result is set, so that a caller resuming on it can buy again. Without an
    // open purchase the result is dropped.
    if (_purchase)
        std::exchange(_purchase, std::nullopt)->TrySetResult(std::move(result));
}

void FortuneWheelService::FailPurchase(ErrorType type, std::string message)
{
    CompletePurchase(PurchaseResult{.Error = MakeError(type, std::move(message))});
}

void FortuneWheelService::OnVideoStatusChanged(RewardedVideoType place, RewardedVideoResult result)
{
    // Ads shown for other places report here too and must not touch a wheel purchase.
    if (place != RewardedVideoType::FortuneWheel)
        return;
    switch (result) {
    case RewardedVideoResult::Failed: FailPurchase(ErrorType::NoAdAvailable, "rewarded ad failed"); break;
    // Same text as for a failed ad; only the error type tells a cancelled one apart.
    case RewardedVideoResult::Cancelled: FailPurchase(ErrorType::Default, "rewarded ad failed"); break;
    case RewardedVideoResult::Rewarded:
        // A reward with no purchase open is ignored, so no spin is requested that nobody waits
        // for.
        if (_purchase && _lastPurchaseRequest)
            SendPurchaseRequest();
        break;
    default: break;
    }
}

void FortuneWheelService::TrackInAppPurchase(const std::string& transactionId) const
{
    // Exceptions end in the log, because the purchase handler still has VIP points to add after
    // this call.
    try {
        if (!_services.Tracking || !_services.Products || !_services.Products->SelectedProductItem())
            return;
        const ProductItem& product = *_services.Products->SelectedProductItem();
        // The wheel is found through its product id only to label the event, such as `super:2` for
        // segment 2; without a match the label is empty.
        const auto wheel = std::ranges::find_if(
            _wheelData->SuperWheels, [&](const WheelPtr& candidate) { return candidate->ProductId == product.Id; });
        std::string attribute = product.PriceTaxonomy();
        // Joined with a colon: taxonomy `x` and transaction `y` give `x:y`, and without a
        // transaction just `x`.
        if (!transactionId.empty())
            attribute += ":" + transactionId;
        _services.Tracking->Track(AnalyticsEvent{
            .Counter = "purchase",
            .Kingdom = "super_wheel",
            .Phylum = wheel == _wheelData->SuperWheels.end() ? "" : Format("super:{0}", (*wheel)->Segment),
            .Class = "payment",
            .Family = product.Id,
            .Genus = _services.User ? _services.User->Genus() : "",
            .Value = product.AmountAsLong(),
            .Attribute = std::move(attribute)});
    } catch (const std::exception& error) {
        Logger::Error("[FortuneWheelService]::TrackPurchase {0}", error.what());
    }
}

void FortuneWheelService::KillUserDataRequest()
{
    // The web request itself is not stopped; clearing the number makes its answer count for
    // nothing. Waiting callers see their task cancelled.
    _liveRequest = 0;
    if (_userDataRequest)
        std::exchange(_userDataRequest, std::nullopt)->TrySetCanceled();
}

// Covers only wheels still to be spun; `HasAnyWheelAvailable` also counts those won but unclaimed.
bool FortuneWheelService::HasFreeOrSuperWheelAvailable() const
{
    return _userData->AdData.has_value() || HasAnySuperWheelAvailable();
}

bool FortuneWheelService::HasAnyUnClaimedWheels() const
{
    return _userData->UnclaimedWheels && !_userData->UnclaimedWheels->empty();
}

bool FortuneWheelService::HasAnySuperWheelAvailable() const
{
    return _userData->IsSuperWheelActive() && _userData->AvailableWheels && !_userData->AvailableWheels->empty();
}

bool FortuneWheelService::HasAnyWheelAvailable() const
{
    return HasAnyFreeWheelAvailable() || HasAnySuperWheelAvailable() || HasAnyUnClaimedWheels();
}

// Timer and request are stopped before the data is cleared, or a late answer would fill the
// emptied model again. The catalogue stays, and its checksum decides at the next refresh whether
// it is still good.
void FortuneWheelService::Clear()
{
    StopCountdownTimer();
    KillUserDataRequest();
    _userData->Clear();
}

// Drops only the refresh under way; user data and countdown timer remain, unlike in `Clear`.
void FortuneWheelService::ContextClear()
{
    KillUserDataRequest();
}

} // namespace Quadrel::Core
