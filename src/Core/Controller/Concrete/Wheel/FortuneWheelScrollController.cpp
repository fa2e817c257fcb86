/*
 * Runs the wheel screen through its whole cycle: offer the available wheels, buy one, spin it,
 * claim the prize, then start again. ShowContent is the hub: an unclaimed spin goes first, then
 * the list of wheels, and with neither the screen closes. A purchase leads to the claim view, and
 * a successful claim refreshes the user data and returns to ShowContent. A funnel id, kept in the
 * preferences from a purchase until the list is next shown, ties the tracking events of one cycle
 * together even if the spin is claimed in a later visit.
 */
#include "Core/Controller/Concrete/Wheel/FortuneWheelScrollController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/FortuneWheel/TarvoErrorModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Audio/IAudioController.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/FortuneWheel/FortuneWheelClaimEvent.h"
#include "Core/Service/FortuneWheel/IFortuneWheelService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"
#include "Runtime/Enum.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"
#include "Runtime/Strings.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Quadrel::Core {

namespace {

/// A price amount as a plain number: whole amounts without decimals.
std::string AmountText(float amount)
{
    // An amount of 5.0 becomes "5", while 2.5 takes the path below. The size bound keeps the cast
    // to long long well inside its range.
    if (std::floor(amount) == amount && std::abs(amount) < 1e9f)
        return std::to_string(static_cast<long long>(amount));
    return Runtime::ToText(static_cast<double>(amount));
}

// The result points into the wheel's own price list, so it is valid only as long as that list is
// alive and unchanged. It is null when the wheel has no ticket price.
const Price* FirstTicketPrice(const Wheel& wheel)
{
    const auto price =
        std::ranges::find_if(wheel.Prices, [](const Price& candidate) { return candidate.Type == PriceType::Ticket; });
    return price != wheel.Prices.end() ? &*price : nullptr;
}

/// Bytes of a canonical 8-4-4-4-12 identifier.
std::string GuidBytes(const std::string& guid)
{
    std::string bytes;
    std::string hex;
    // Drops the dashes and leaves 32 hex digits, which the next loop turns into 16 bytes, two
    // digits at a time: "0f" gives the byte 15.
    for (const char c : guid)
        if (std::isxdigit(static_cast<unsigned char>(c)))
            hex += c;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

} // namespace

// The base gets an empty context and the owner as its listener, so this screen closes through Hide
// and not through a context as the button controller does.
FortuneWheelScrollController::FortuneWheelScrollController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                           const std::shared_ptr<IControllerListener>& owner,
                                                           CampaignPtr campaign) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner), _campaign(std::move(campaign)),
    _wheels(serviceLocator->Get<IFortuneWheelService>()), _loading(serviceLocator->Get<ILoadingController>()),
    _errors(serviceLocator->Get<TarvoErrorModel>()), _products(serviceLocator->Get<ProductsData>()),
    _user(serviceLocator->Get<UserModel>()), _audio(serviceLocator->Get<IAudioController>()),
    _tracking(serviceLocator->Get<ITrackService>()), _prefs(serviceLocator->Get<IPrefs>()),
    _settings(serviceLocator->Get<SettingsModel>()), _popups(serviceLocator->Get<IBasicPopupManager>()),
    _web(serviceLocator->Get<IWebService>())
{
    ViewName = Core::ViewName::FortuneWheel;
}

std::string FortuneWheelScrollController::FunnelKey(const std::string& userId)
{
    // The user id is part of the key, so accounts that share a device do not pick up each other's
    // funnel. User "42" gets "42_FortuneWheelFunnelKey".
    return userId + "_FortuneWheelFunnelKey";
}

std::string FortuneWheelScrollController::NewFunnelId()
{
    // Sixteen bytes give 22 base64 characters and two of padding. Removing everything but letters
    // and digits leaves at most 22, and no colon that could split the tracking attribute in which
    // Track puts the id.
    std::string id = Platform::ToBase64(GuidBytes(Platform::NewGuid()));
    std::erase_if(id, [](unsigned char c) { return !std::isalnum(c); });
    return id;
}

std::string FortuneWheelScrollController::UserId() const
{
    return _user ? _user->UserId.value_or("") : "";
}

std::string FortuneWheelScrollController::LangCode() const
{
    return _settings ? _settings->LanguageCode() : "en";
}

bool FortuneWheelScrollController::CanShow()
{
    // An unclaimed spin is reason enough to open, even when no wheel is on offer, because the
    // player still has a prize to collect.
    const bool offers = _wheels && (_wheels->HasFreeOrSuperWheelAvailable() || _wheels->HasAnyUnClaimedWheels());
    if (!_campaign || _campaign->ShownSource != CampaignShownSource::UserClicked)
        return offers;
    // Reached only when the player asked for the screen. An automatic showing that has nothing to
    // offer is refused without an error message.
    if (!offers && _errors)
        _errors->SetFortuneWheelError(FortuneWheelError::NoAvailableWheel);
    return offers;
}

Task<std::optional<ViewData>> FortuneWheelScrollController::LoadView()
{
    // Under the top bar, as the main screen is: a prize flies into the counter that the player sees count it up,
    // not into a counter that the wheels hide.
    const ViewData data =
        co_await ViewGenerator->GetViewFromBottom<IFortuneWheelScrollView>(Core::ViewName::FortuneWheel, SortingOrder);
    if (const auto view = As<IFortuneWheelScrollView>(data.View.Lock())) {
        view->SetListener(Handle<IFortuneWheelScrollListener>(this));
        if (_audio) {
            _audio->PlayMusic(AudioClipType::SuperWheelBackground, MusicVolume);
            // Marks the music as this screen's to stop. OnViewUnloadStarted reads the flag to
            // decide whether that is still to be done.
            _musicStopped = false;
        }
    }
    co_return data;
}

void FortuneWheelScrollController::OnViewLoaded()
{
    // The fresh id serves a new cycle. With an unclaimed spin waiting, the id that PurchaseWheel
    // saved is taken instead, so the claim is tracked under the same funnel as its purchase; if
    // none was saved, the fresh one stands.
    const std::string fresh = NewFunnelId();
    _funnelId = fresh;
    if (_wheels && _wheels->HasAnyUnClaimedWheels() && _prefs)
        _funnelId = _prefs->GetString(FunnelKey(UserId()), fresh).value_or(fresh);
    ShowContent();
}

void FortuneWheelScrollController::OnViewUnloadStarted()
{
    // Disposed by the popup queue (a new arrival, a change of screen) without closing itself: the music stops too.
    if (!_musicStopped)
        StopMusic();
}

void FortuneWheelScrollController::StopMusic()
{
    // Set before the call and even without an audio service, so an unload that follows CloseScreen
    // does not stop the music a second time.
    _musicStopped = true;
    if (_audio)
        _audio->StopMusic();
}

void FortuneWheelScrollController::ShowContent()
{
    const auto view = ViewAs<IFortuneWheelScrollView>();
    if (!view || !_wheels)
        return;
    // Refreshed on every pass, because OnSwiped uses the view's indexes to look wheels up in this
    // list.
    _availableWheels = _wheels->GetAvailableWheels();
    // This test comes before the one for an empty list: a player may have a spin to claim and no
    // wheel left to buy.
    if (_wheels->HasAnyUnClaimedWheels()) {
        ShowClaimableWheel("auto");
        return;
    }
    if (_availableWheels.empty()) {
        CloseScreen();
        return;
    }
    try {
        // The default wheel is matched by type and segment. With a list of free 0 and super 2 and
        // a premium default of segment 2, the initial index is 1. A default that is not in the
        // list gives index 0.
        const DefaultWheel defaultWheel = _wheels->GetDefaultWheel();
        const WheelType wanted = defaultWheel.Premium ? WheelType::Super : WheelType::Free;
        const auto initial = std::ranges::find_if(_availableWheels, [&](const WheelPtr& wheel) {
            return wheel && wheel->Type == wanted && wheel->Segment == defaultWheel.Segment;
        });
        const int initialIndex =
            initial != _availableWheels.end() ? static_cast<int>(initial - _availableWheels.begin()) : 0;
        Logger::Info("[FortuneWheelScrollController]::ShowContent, initial Index : {0}", initialIndex);
        // The list's super wheels are bought through the store, whatever the catalogue says.
        for (const WheelPtr& wheel : _availableWheels)
            if (wheel && wheel->Type == WheelType::Super)
                wheel->Payment = PriceType::InApp;
        view->FillAvailableWheels(
            _availableWheels,
            _products && _products->WheelProducts ? *_products->WheelProducts : std::vector<ProductItem>{},
            initialIndex, PriceType::InApp, LangCode(),
            Weak(this, [this](WheelType type, std::int32_t segment) { PurchaseWheel(type, segment).Forget(); }));
        // No unclaimed spin is left at this point, so the saved id has done its work and the next
        // opening starts a new funnel. The id in memory stays in use for the rest of this visit.
        if (_prefs)
            _prefs->DeleteKey(FunnelKey(UserId()));
        // The list was found not to be empty above, so front() is valid here. It is the same wheel
        // that index 0 puts in front of the player.
        const WheelPtr& seen = initial != _availableWheels.end() ? *initial : _availableWheels.front();
        if (seen)
            Track("see", PriceLabel(*seen, false), "open",
                  Family(seen->Type, seen->Segment, seen->IsDouble, "{0}:{1}:{2}:{3}"));
    } catch (const std::exception& error) {
        // An exception from the service or the view closes the screen, so the player is not left
        // with one that is only partly filled.
        Logger::Error("{0}", error.what());
        CloseScreen();
    }
}

// Shows the first claimable spin only; any others follow one by one, as each successful claim
// leads back through ShowContent. The source goes into the tracking event: "auto" when the screen
// found the spin waiting, "click" right after a purchase.
void FortuneWheelScrollController::ShowClaimableWheel(const std::string& source)
{
    const auto view = ViewAs<IFortuneWheelScrollView>();
    if (!view || !_wheels)
        return;
    const std::vector<ClaimableWheel> spins = _wheels->GetClaimableWheels();
    if (spins.empty()) {
        Logger::Info("[FortuneWheelScrollController]::ShowClaimableWheel: there is no claimable wheel");
        return;
    }
    const ClaimableWheel& spin = spins.front();
    const WheelPtr wheel = _wheels->GetWheel(spin.Type, spin.Segment);
    // A spin needs its wheel for the slots and the price. Without it there is nothing to draw, so
    // the screen closes.
    if (!wheel) {
        Logger::Error("super_wheel Open failed the spin's wheel is not in the catalogue");
        CloseScreen();
        return;
    }
    // The callbacks are bound weakly, so the view can hold them without keeping this controller
    // alive.
    view->FillClaimableWheel(spin, *wheel, LangCode(), spin.IsDoublePrize,
                             Weak(this, [this](std::int64_t claimId, bool isDouble) { OnClaim(claimId, isDouble); }),
                             Weak(this, [this](WheelType type, std::int32_t segment) { OnSpin(type, segment); }),
                             Weak(this, [this] {
                                 if (_audio)
                                     _audio->PlaySfx(AudioClipType::SuperWheelTick, 1.0f, 0);
                             }));
    // Has to come before PriceLabel, which would otherwise give a ticket price for a super wheel
    // whose payment is still set to tickets.
    if (wheel->Type == WheelType::Super)
        wheel->Payment = PriceType::InApp;
    Track("open", PriceLabel(*wheel, true), source,
          Family(wheel->Type, wheel->Segment, wheel->IsDouble, "{0}:{1}:{2}:{3}"));
}

// Checks the choice, shows the loading overlay, awaits the service and then sorts the outcome into
// success, cancelled, no ad available, or any other error. Early returns come before the overlay
// is shown, so they have nothing to hide.
Task<> FortuneWheelScrollController::PurchaseWheel(WheelType type, std::int32_t segment)
{
    // Keeps the controller alive across the wait below, since the code after it uses members.
    const auto pin = Self(this);
    Logger::Info("Fortune wheel purchase button clicked {0} {1}", EnumName(type), segment);
    if (!_wheels)
        co_return;
    // Asks the service again instead of using the list on screen, so a wheel that has gone in the
    // meantime is refused here.
    const std::vector<WheelPtr> wheels = _wheels->GetAvailableWheels();
    if (wheels.empty()) {
        Logger::Error("There is no available wheels. something went terribly wrong!");
        co_return;
    }
    const auto found = std::ranges::find_if(
        wheels, [&](const WheelPtr& wheel) { return wheel && wheel->Segment == segment && wheel->Type == type; });
    if (found == wheels.end()) {
        Logger::Error("unknown wheel. something went terribly wrong!");
        co_return;
    }
    const WheelPtr wheel = *found;
    const std::string family = Family(wheel->Type, wheel->Segment, wheel->IsDouble, "{0}:{1}:{2}:{3}");
    if (wheel->Type == WheelType::Super && wheel->Payment == PriceType::Ticket) {
        const Price* ticketPrice = FirstTicketPrice(*wheel);
        // With 5 tickets and a price of 10 the purchase ends here, with an error for the player
        // and a "not_enough" event labelled "ticket:10". If the user or the ticket price is
        // unknown, the check is passed over and the request goes ahead.
        if (ticketPrice && _user && static_cast<float>(_user->Tickets()) < ticketPrice->PriceAmount) {
            if (_errors)
                _errors->SetFortuneWheelError(FortuneWheelError::NotEnoughDiamonds);
            Track("click", "ticket:" + AmountText(ticketPrice->PriceAmount), "not_enough", family);
            co_return;
        }
    }
    if (_loading)
        _loading->Show();
    const TaskResult<ClaimableWheel> result = co_await _wheels->PurchaseWheel(type, segment, wheel->Payment);
    if (result.IsSuccess()) {
        Track("click", PriceLabel(*wheel, true), "accepted", family);
        // Saved before the spin is shown: if the player leaves without claiming, OnViewLoaded
        // finds the id at the next opening and continues the funnel.
        if (_prefs)
            _prefs->SetString(FunnelKey(UserId()), _funnelId);
        ShowClaimableWheel("click");
    } else {
        const ErrorType kind = result.Error->Type();
        // Cancelling is the player's own choice, so it is logged and no popup appears.
        if (kind == ErrorType::PurchaseCancelled) {
            Logger::Info("OperationCanceledException: Fortune Wheel purchase cancelled. e: {0}",
                         result.Error->ErrorMessage());
        } else if (kind == ErrorType::NoAdAvailable) {
            Logger::Info("NoAdAvailableForFortuneWheelClaim message : {0}", result.Error->ErrorMessage());
            // Makes the end of this method skip Hide, which leaves the overlay up until its
            // timeout. The timeout then clears the flag and tells the player that the video is not
            // ready.
            _isRewardedVideoRequested = true;
            if (_loading)
                _loading->ShowWithTimeout(
                    RewardedVideoTimeoutSeconds, Weak(this, [this] {
                        if (!_isRewardedVideoRequested)
                            return;
                        _isRewardedVideoRequested = false;
                        if (_popups)
                            _popups->CreateBasicPopup(
                                BasicPopupModel::Builder()
                                    .SetMessage(Util::Localized("video_not_ready_message"))
                                    .SetRightButton({.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
                                    .WithOnTop()
                                    .Build(),
                                false);
                    }));
        } else {
            const std::string message =
                Runtime::Format("Something went wrong with the purchase. Reason: {0}", EnumName(kind));
            Logger::Error("FortuneWheelPurchaseGenericError: {0}", message);
            if (_popups)
                _popups->CreateBasicPopup(
                    BasicPopupModel::Builder()
                        .SetMessage(Util::Localized("generic_error"))
                        .SetRightButton({.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
                        .WithOnTop()
                        .Build(),
                    false);
        }
    }
    // Success, cancellation and general errors all hide the overlay here. Only a pending rewarded
    // video keeps it.
    if (_loading && !_isRewardedVideoRequested)
        _loading->Hide();
}

// Reports the spin and sends no request: the winning slot is already part of the claimable spin,
// so the outcome is known before the wheel turns.
void FortuneWheelScrollController::OnSpin(WheelType type, std::int32_t segment)
{
    if (!_wheels)
        return;
    const std::vector<ClaimableWheel> spins = _wheels->GetClaimableWheels();
    const auto spin = std::ranges::find_if(
        spins, [&](const ClaimableWheel& candidate) { return candidate.Type == type && candidate.Segment == segment; });
    const WheelPtr wheel = spin != spins.end() ? _wheels->GetWheel(spin->Type, spin->Segment) : nullptr;
    // Covers both a spin that is no longer claimable and a spin whose wheel the catalogue lacks.
    if (!wheel) {
        Logger::Error("[FortuneWheelScrollController]::OnSpin the spun wheel is not known");
        CloseScreen();
        return;
    }
    Track("spin", PriceLabel(*wheel, true), SpinClass(*spin, *wheel),
          Family(spin->Type, spin->Segment, spin->IsDoublePrize, "{0}:{1}:{2}:{3}"));
}

// Sends the claim for one spin. On success the prize flies in, the event is tracked, the user data
// is refreshed and ShowContent decides what comes next; on failure the player is told and the
// screen closes.
void FortuneWheelScrollController::OnClaim(std::int64_t claimId, bool isDouble)
{
    if (!_wheels || !_web)
        return;
    const std::vector<ClaimableWheel> spins = _wheels->GetClaimableWheels();
    const auto spin =
        std::ranges::find_if(spins, [&](const ClaimableWheel& candidate) { return candidate.Id == claimId; });
    const WheelPtr wheel = spin != spins.end() ? _wheels->GetWheel(spin->Type, spin->Segment) : nullptr;
    if (!wheel) {
        OnClaimFailed();
        return;
    }
    // A copy, because the handlers below run after this method has returned and its local list is
    // gone.
    const ClaimableWheel claimed = *spin;
    const auto claim = New<FortuneWheelClaimEvent>(_web, claimId, isDouble);
    // Shared by two handlers: the first stores the prize, the second reads it. If no prize has
    // been stored by then, the animation is skipped and the rest still runs.
    const auto prize = std::make_shared<std::optional<std::pair<PrizeType, std::int32_t>>>();
    claim->OnClaimWheelSucceed.AddForEventLifetime(
        this, [prize](PrizeType type, std::int32_t amount) { *prize = {type, amount}; });
    claim->OnSucceeded.AddForEventLifetime(this, [this, prize, isDouble, claimed, wheel] {
        const auto self = Self(this);
        // An already completed task stands in for the animation, so the continuation below runs
        // with or without one.
        Task<> flyIn = Task<>::Completed();
        if (*prize && CurrencyAnimationService) {
            const auto [type, amount] = **prize;
            // The amount is widened to 64 bits before it is doubled, so the shift cannot overflow
            // a 32-bit value. A doubled prize of 500 is shown as 1000.
            const std::int64_t shown = isDouble ? static_cast<std::int64_t>(amount) << 1 : amount;
            flyIn = CurrencyAnimationService->PlayCurrencyAnimation(
                type == PrizeType::Chip ? Currency::Chip : Currency::Ticket, shown);
        }
        flyIn.Callback(Weak(this, [this, claimed, wheel](const Task<>&) {
            // An error while tracking is caught here, so that it cannot stop the refresh that
            // moves the player on from the claimed wheel.
            try {
                Track("claim", "accepted", SpinClass(claimed, *wheel),
                      Family(claimed.Type, claimed.Segment, claimed.IsDoublePrize, "{0}:{1}:{2}:{3}"));
            } catch (const std::exception& error) {
                Logger::Error("{0}", error.what());
            }
            // Comes after Track, because Family reads this flag: the claim of the first wheel is
            // still reported as the first.
            _wheels->SetIsFirstWheel(false);
            // ShowContent waits for the fresh data. With the old data the spin just claimed could
            // still be listed and would be shown again.
            _wheels->GetFreshUserData().Callback(Weak(this, [this](const auto&) { ShowContent(); }));
        }));
    });
    claim->OnFailed.AddForEventLifetime(this, [this](const ErrorPtr& error) {
        Logger::Error("[FortuneWheelScrollController]::OnClaim {0}", error ? error->ToString() : "");
        OnClaimFailed();
    });
    // Runs last, when all the handlers are in place.
    claim->Execute();
}

void FortuneWheelScrollController::OnClaimFailed()
{
    // The claim wheel has no close button: the player is told, and the spin, still unclaimed, comes back at the
    // next opening.
    if (_popups)
        _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                      .SetMessage(Util::Localized("generic_error"))
                                      .SetRightButton({.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
                                      .WithOnTop()
                                      .Build(),
                                  false);
    // Nobody waits for this refresh, as the screen closes either way. It brings the service's list
    // of spins up to date for the next opening.
    if (_wheels)
        _wheels->GetFreshUserData().Forget();
    CloseScreen();
}

void FortuneWheelScrollController::OnSwiped(int startIndex, int endIndex)
{
    Logger::Info("OnSwipe: {0} => {1}", startIndex, endIndex);
    // A start of -1 or a swipe that ends where it began is no change of wheel and is dropped
    // quietly. Other indexes outside the list are logged as errors below.
    if (startIndex == -1 || startIndex == endIndex)
        return;
    const auto count = static_cast<int>(_availableWheels.size());
    if (startIndex < 0 || endIndex < 0 || startIndex >= count || endIndex >= count || !_availableWheels[startIndex] ||
        !_availableWheels[endIndex]) {
        Logger::Error("[FortuneWheelScrollController]::OnSwiped index out of range: {0} => {1}", startIndex, endIndex);
        return;
    }
    const Wheel& start = *_availableWheels[startIndex];
    const Wheel& end = *_availableWheels[endIndex];
    // One swipe sends two events: "swipe" names the wheel left behind in its class, such as
    // "super:3", and the wheel reached in its family. The "see" event then counts the wheel
    // reached as viewed, as ShowContent does for the first one.
    Track("swipe", "", Runtime::Format("{0}:{1}", Runtime::ToLower(EnumName(start.Type)), start.Segment),
          Family(end.Type, end.Segment, end.IsDouble, "{0}:{1} :{2}:{3}"));
    Track("see", PriceLabel(end, false), "swipe", Family(end.Type, end.Segment, end.IsDouble, "{0}:{1}:{2}:{3}"));
}

void FortuneWheelScrollController::TEST_Claim()
{
    if (_web)
        New<FortuneWheelClaimEvent>(_web, 0, false)->Execute();
    if (_wheels)
        _wheels->GetFreshUserData().Forget();
    if (CurrencyAnimationService)
        CurrencyAnimationService->PlayCurrencyAnimation(Currency::Chip, 1000).Forget();
    CloseScreen();
}

void FortuneWheelScrollController::OnClosePressed()
{
    CloseScreen();
}

void FortuneWheelScrollController::CloseScreen()
{
    // Hiding can release the references that others hold, so this one keeps the controller alive
    // until the method ends.
    const auto pin = Self(this);
    StopMusic();
    Hide().Forget();
}

// Returns a copy of the store product with the wheel's product id, or nothing when the products
// have not been loaded or none matches.
std::optional<ProductItem> FortuneWheelScrollController::ProductOf(const Wheel& wheel) const
{
    if (!_products || !_products->WheelProducts)
        return std::nullopt;
    const auto product = std::ranges::find_if(*_products->WheelProducts,
                                              [&](const ProductItem& item) { return item.Id == wheel.ProductId; });
    return product != _products->WheelProducts->end() ? std::optional(*product) : std::nullopt;
}

// Builds the price part of a tracking event. For a free wheel of segment 3 it gives "ad:3", or
// "ad:1" with labelB, which the open, click and spin events use. A super wheel gives its ticket
// price or the store product's own label; without a matching product there is no label, and Track
// sends an empty text.
std::optional<std::string> FortuneWheelScrollController::PriceLabel(const Wheel& wheel, bool labelB) const
{
    if (wheel.Type == WheelType::Free)
        return labelB ? std::string("ad:1") : Runtime::Format("ad:{0}", wheel.Segment);
    if (wheel.Payment == PriceType::Ticket)
        return "ticket:" + AmountText(wheel.Prices.empty() ? 0.0f : wheel.Prices.front().PriceAmount);
    const std::optional<ProductItem> product = ProductOf(wheel);
    return product ? std::optional(product->PriceTaxonomy()) : std::nullopt;
}

std::string FortuneWheelScrollController::Family(WheelType type, std::int32_t segment, bool isDouble,
                                                 const char* format) const
{
    // The parts are type, segment, prize multiplier and first-wheel flag. A doubled super wheel of
    // segment 3 that is not the player's first gives "super:3:2:0" with the usual format.
    return Runtime::Format(format, Runtime::ToLower(EnumName(type)), segment, isDouble ? 2 : 1,
                           _wheels && _wheels->IsFirstWheel() ? 1 : 0);
}

std::string FortuneWheelScrollController::SpinClass(const ClaimableWheel& spin, const Wheel& wheel) const
{
    // A winning index without a slot in the catalogue falls back to default slot data, so the
    // event is still sent. For a doubled spin on slot 4 with a prize of 500, the text starts with
    // "4:" and ends with ":1000".
    const auto slot = wheel.Slots.find(spin.WinningIndex);
    const WheelSlotData data = slot != wheel.Slots.end() ? slot->second : WheelSlotData{};
    return Runtime::Format("{0}:{1}:{2}", spin.WinningIndex, Runtime::ToLower(EnumName(data.Type)),
                           data.PrizeAmount * (spin.IsDoublePrize ? 2 : 1));
}

void FortuneWheelScrollController::Track(const std::string& kingdom, std::optional<std::string> phylum,
                                         const std::string& className, const std::string& family)
{
    // The wheel service is required as well as the tracker, because the segment, campaign id and
    // join count in each event come from it.
    if (!_tracking || !_wheels)
        return;
    _tracking->Track({.Counter = "super_wheel",
                      .Kingdom = kingdom,
                      .Phylum = phylum.value_or(""),
                      .Class = className,
                      .Family = family,
                      .Genus = _user ? _user->Genus() : "",
                      .Value = _wheels->GetUserSegment(WheelType::Super),
                      .Attribute = Runtime::Format("{0}:{1}:{2}", _funnelId, _wheels->GetCampaignId(),
                                                   _wheels->GetUserJoinCount())});
}

} // namespace Quadrel::Core
