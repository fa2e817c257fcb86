// The ads manager's full-screen formats: the slot tables of interstitial, prestitial and rewarded ads, the relay of
// their events to the game, the rewarded funnel reports, and the validation of rewarded credits.
#include "Packages/CorvaneAds/Formats/NativeCredit.h"
#include "Packages/CorvaneAds/Formats/NativeCustomContentLoader.h"
#include "Packages/CorvaneAds/Formats/NativeInterstitialAd.h"
#include "Packages/CorvaneAds/Formats/NativePrestitialAd.h"
#include "Packages/CorvaneAds/Formats/NativeRewardedAd.h"
#include "Packages/CorvaneAds/Manager/AdTables.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Manager/ZuvaManagerRelay.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/Text.h"
#include "Runtime/Format.h"
#include "Runtime/MainLoop.h"

namespace Corvane::Ads {

using namespace ManagerRelay;

namespace {

// These names label the traces and open the missing-table warning. The credit steps at the end
// trace under LOG_TAG instead.
constexpr std::string_view InterstitialTag = "ZuvaManagerInterstitialAd";
constexpr std::string_view PrestitialTag = "ZuvaManagerPrestitialAd";
constexpr std::string_view RewardedTag = "ZuvaManagerRewardedAd";

/// The texts one full-screen format warns with.
struct FormatTexts
{
    // Prefixes the warning given when the format has no table, as in "ZuvaManagerInterstitialAd:
    // the ads runner has not started; no ad for home" for a slot named "home".
    std::string_view Tag;
    std::string_view EmptyInCreate;
    // Also logged by the get, availability and destroy calls and by the rewarded funnel reports,
    // since they all look their slot up through Exists.
    std::string_view EmptyInExists;
    std::string_view EmptyInCreateIfNotExists;
};

// The views point at string literals, which live for the whole program, so these constants own no
// text.
constexpr FormatTexts InterstitialTexts{InterstitialTag, "CreateInterstitialAd: null or empty Ad Slot.",
                                        "ZuvaManagerInterstitialAd IsInterstitialAdExists: null or empty Ad Slot.",
                                        "Interstitial Ad: null or empty Ad Slot."};
constexpr FormatTexts PrestitialTexts{PrestitialTag, "CreatePrestitialAd: null or empty Ad Slot.",
                                      "ZuvaManagerPrestitialAd IsPrestitialAdExists: null or empty Ad Slot.",
                                      "ZuvaManagerPrestitialAd CreatePrestitialAdIfNotExists: null or empty Ad Slot."};
constexpr FormatTexts RewardedTexts{RewardedTag, "CreateRewardedAd: null or empty Ad Slot.",
                                    "ZuvaManagerRewardedAd IsRewardedAdExists: null or empty Ad Slot.",
                                    "ZuvaManagerRewardedAd CreateRewardedAdIfNotExists: null or empty Ad Slot."};

// Tells whether the slot has an ad. An empty slot warns and gives false, while a missing table
// gives false without a warning, so a query made before ResetStartTimeTables reads as "no ad".
template <class Ad>
bool Exists(const std::optional<SlotTable<Ad>>& table, const OptionalText& slot, const FormatTexts& texts)
{
    // This check has to come first, because the lookup below dereferences the slot.
    if (ZuvaManager::IsNullOrEmptyAdSlot(slot)) {
        AdLogger::Warning(texts.EmptyInExists);
        return false;
    }
    return table && table->contains(*slot);
}

// Returns the slot's ad or null and never makes one. The caller shares ownership, so the pointer
// stays valid even if the slot is destroyed meanwhile.
template <class Ad>
std::shared_ptr<Ad> Find(const std::optional<SlotTable<Ad>>& table, const OptionalText& slot, const FormatTexts& texts)
{
    // A true result from Exists proves that the table is there and holds the slot, so the iterator
    // can be dereferenced without comparing it with end().
    return Exists(table, slot, texts) ? table->find(*slot)->second : nullptr;
}

/// Makes the ad of a new slot and hands it to `attach`; nothing for an empty slot, one already made or no table.
template <class Native, class Ad, class AttachFn>
void Create(std::optional<SlotTable<Ad>>& table, const OptionalText& slot, const FormatTexts& texts, AttachFn attach)
{
    if (ZuvaManager::IsNullOrEmptyAdSlot(slot)) {
        AdLogger::Warning(texts.EmptyInCreate);
        return;
    }
    // The table stays absent until ResetStartTimeTables has run. Creating earlier warns and makes
    // no ad, and nothing is queued, so the caller has to ask again later.
    if (!table) {
        AdLogger::Warning(std::string(texts.Tag) + ": the ads runner has not started; no ad for " + *slot);
        return;
    }
    // A slot keeps its first ad. Making a second would construct another native object for the
    // same slot and attach the relays again.
    if (table->contains(*slot))
        return;
    std::shared_ptr<Ad> ad = New<Native>(slot);
    // The table takes its share before the relays are attached, so the slot can already be looked
    // up while `attach` runs.
    table->emplace(*slot, ad);
    attach(*ad);
}

// Returns the slot's ad, making it first if needed. The precache and show calls go through here,
// so the game may call them without an earlier create.
template <class Native, class Ad, class AttachFn>
std::shared_ptr<Ad> CreateIfNotExists(std::optional<SlotTable<Ad>>& table, const OptionalText& slot,
                                      const FormatTexts& texts, AttachFn attach)
{
    // Checked here although Create checks too, so that an empty slot is logged once and with this
    // call's own text.
    if (ZuvaManager::IsNullOrEmptyAdSlot(slot)) {
        AdLogger::Warning(texts.EmptyInCreateIfNotExists);
        return nullptr;
    }
    Create<Native>(table, slot, texts, attach);
    // Create returns nothing, so its outcome is read back from the table. With no table it has
    // already warned, and the caller gets null.
    if (!table)
        return nullptr;
    const auto found = table->find(*slot);
    return found == table->end() ? nullptr : found->second;
}

// Removes the slot's ad and disposes of it. A slot without an ad is left alone, so destroying
// twice is harmless, and after a destroy the same slot can be created afresh.
template <class Ad, class DetachFn>
void Destroy(std::optional<SlotTable<Ad>>& table, const OptionalText& slot, const FormatTexts& texts, DetachFn detach)
{
    if (!Exists(table, slot, texts))
        return;
    const auto found = table->find(*slot);
    // This copy keeps the ad alive once the table's share is erased; without it the ad could be
    // gone before the detach and dispose below.
    const std::shared_ptr<Ad> ad = found->second;
    // The entry goes first, so code that runs during the detach or dispose no longer finds the ad.
    // The relays are detached before the dispose, so the manager has stopped listening by then.
    table->erase(found);
    detach(*ad);
    ad->Dispose();
}

} // namespace

// Opens the formats for use: until this has run, the create calls for the three full-screen
// formats refuse to make ads.
void ZuvaManager::ResetStartTimeTables()
{
    AdTables& tables = AdTables::Current();
    // On an optional, emplace drops any table already there and puts an empty one in its place, so
    // after a repeated start no earlier slot is found.
    tables.CustomContents.emplace();
    tables.Prestitials.emplace();
    tables.Interstitials.emplace();
    // Cleared before adding, so a repeated start leaves one listener. With two, each available
    // credit would be validated twice and the game told twice.
    _creditListening.Clear();
    _creditListening.Add(Credit::CreditAvailable(), this,
                         [this](const std::shared_ptr<Credit>& credit) { OnCreditAvailable(credit); });
    tables.Rewardeds.emplace();
    // Registered last, so the tables and the credit listener are already in place when a native
    // callback arrives.
    NativeCustomContentLoader::RegisterCallbacks();
    NativeInterstitialAd::RegisterCallbacks();
    NativePrestitialAd::RegisterCallbacks();
    NativeRewardedAd::RegisterCallbacks();
    NativeCredit::RegisterCallbacks();
}

// Interstitial ads.

void ZuvaManager::Attach(InterstitialAd& ad)
{
    // Each listener handle goes into the ad's own relay list, which ties the relays to this one
    // ad. Forward captures the manager's event by reference, so it must be given a member event
    // and not a temporary.
    auto& relays = RelaysOf(ad);
    relays.push_back(ad.AdLoaded.AddUntilRemoved(this, Forward<InterstitialAd>(OnInterstitialAdLoaded)));
    relays.push_back(ad.AdDismissed.AddUntilRemoved(this, Forward<InterstitialAd>(OnInterstitialAdDismissed)));
    relays.push_back(ad.AdDisplayed.AddUntilRemoved(this, Forward<InterstitialAd>(OnInterstitialAdDisplayed)));
    relays.push_back(
        ad.AdFailedToDisplay.AddUntilRemoved(this, Forward<InterstitialAd>(OnInterstitialAdFailedToDisplay)));
    relays.push_back(ad.AdFailedToLoad.AddUntilRemoved(this, Forward<InterstitialAd>(OnInterstitialAdFailedToLoad)));
    relays.push_back(ad.AdSkipped.AddUntilRemoved(this, Forward<InterstitialAd>(OnInterstitialAdSkipped)));
    relays.push_back(ad.AdClicked.AddUntilRemoved(this, Forward<InterstitialAd>(OnInterstitialAdClicked)));
    relays.push_back(ad.AdFailedMemoryThreshold.AddUntilRemoved(
        this, Forward<InterstitialAd>(OnInterstitialAdFailedMemoryThreshold)));
}

bool ZuvaManager::IsInterstitialAdExists(const OptionalText& slot) const
{
    // The table is fetched from AdTables::Current() on each call and not kept in the manager, so
    // the answer follows the tables in force now.
    return Exists(AdTables::Current().Interstitials, slot, InterstitialTexts);
}

std::shared_ptr<InterstitialAd> ZuvaManager::GetInterstitialAd(const OptionalText& slot) const
{
    return Find(AdTables::Current().Interstitials, slot, InterstitialTexts);
}

// Asks an existing ad whether it is available. A slot never created gives false, and asking does
// not create or load it.
bool ZuvaManager::IsInterstitialAdAvailable(const OptionalText& slot) const
{
    const auto ad = GetInterstitialAd(slot);
    return ad && ad->Available();
}

void ZuvaManager::CreateInterstitialAd(const OptionalText& slot)
{
    Create<NativeInterstitialAd>(AdTables::Current().Interstitials, slot, InterstitialTexts,
                                 [this](InterstitialAd& ad) { Attach(ad); });
}

std::shared_ptr<InterstitialAd> ZuvaManager::CreateInterstitialAdIfNotExists(const OptionalText& slot)
{
    return CreateIfNotExists<NativeInterstitialAd>(AdTables::Current().Interstitials, slot, InterstitialTexts,
                                                   [this](InterstitialAd& ad) { Attach(ad); });
}

void ZuvaManager::PrecacheInterstitialAd(const OptionalText& slot)
{
    // Null means an empty slot or no table, both already logged, so the precache and its trace are
    // skipped together.
    if (const auto ad = CreateInterstitialAdIfNotExists(slot)) {
        ad->Precache();
        TraceCall(InterstitialTag, "PrecacheInterstitialAd", {slot});
    }
}

void ZuvaManager::ShowInterstitialAd(const OptionalText& slot, const OptionalText& surfaceName)
{
    const auto ad = CreateInterstitialAdIfNotExists(slot);
    // An empty surface name is logged but does not stop the show; the name is passed on as given.
    // The message appears even when there turns out to be no ad.
    if (!surfaceName || surfaceName->empty())
        AdLogger::Info(Format("ZUVA: method={0} msg=Empty surfaceName passed. You should be passing a non-empty "
                              "surfaceName.",
                              "ShowInterstitialAd"));
    if (!ad)
        return;
    ad->Show(surfaceName);
    TraceCall(InterstitialTag, "ShowInterstitialAd", {slot, surfaceName});
}

void ZuvaManager::DestroyInterstitialAd(const OptionalText& slot)
{
    Destroy(AdTables::Current().Interstitials, slot, InterstitialTexts, [this](InterstitialAd& ad) { Detach(ad); });
}

// Absent when the slot has no ad. The lookup makes none, so the game has to create the ad
// beforehand.
OptionalText ZuvaManager::GetInterstitialImageURL(const OptionalText& slot) const
{
    const auto ad = GetInterstitialAd(slot);
    return ad ? ad->OfferImageUrl() : std::nullopt;
}

std::optional<BrandedHudIcon> ZuvaManager::GetInterstitialBrandedHudIcon(const OptionalText& slot) const
{
    const auto ad = GetInterstitialAd(slot);
    return ad ? ad->BrandedHudIcon() : std::nullopt;
}

// Prestitial ads. Their memory-threshold event is not relayed.

void ZuvaManager::Attach(PrestitialAd& ad)
{
    // The relays match the interstitial's apart from the memory threshold, so a game listening to
    // prestitial ads hears nothing from here when that stops one.
    auto& relays = RelaysOf(ad);
    relays.push_back(ad.AdLoaded.AddUntilRemoved(this, Forward<PrestitialAd>(OnPrestitialAdLoaded)));
    relays.push_back(ad.AdDismissed.AddUntilRemoved(this, Forward<PrestitialAd>(OnPrestitialAdDismissed)));
    relays.push_back(ad.AdDisplayed.AddUntilRemoved(this, Forward<PrestitialAd>(OnPrestitialAdDisplayed)));
    relays.push_back(ad.AdFailedToDisplay.AddUntilRemoved(this, Forward<PrestitialAd>(OnPrestitialAdFailedToDisplay)));
    relays.push_back(ad.AdFailedToLoad.AddUntilRemoved(this, Forward<PrestitialAd>(OnPrestitialAdFailedToLoad)));
    relays.push_back(ad.AdSkipped.AddUntilRemoved(this, Forward<PrestitialAd>(OnPrestitialAdSkipped)));
    relays.push_back(ad.AdClicked.AddUntilRemoved(this, Forward<PrestitialAd>(OnPrestitialAdClicked)));
}

bool ZuvaManager::IsPrestitialAdExists(const OptionalText& slot) const
{
    return Exists(AdTables::Current().Prestitials, slot, PrestitialTexts);
}

std::shared_ptr<PrestitialAd> ZuvaManager::GetPrestitialAd(const OptionalText& slot) const
{
    return Find(AdTables::Current().Prestitials, slot, PrestitialTexts);
}

bool ZuvaManager::IsPrestitialAdAvailable(const OptionalText& slot) const
{
    const auto ad = GetPrestitialAd(slot);
    return ad && ad->Available();
}

void ZuvaManager::CreatePrestitialAd(const OptionalText& slot)
{
    Create<NativePrestitialAd>(AdTables::Current().Prestitials, slot, PrestitialTexts,
                               [this](PrestitialAd& ad) { Attach(ad); });
}

std::shared_ptr<PrestitialAd> ZuvaManager::CreatePrestitialAdIfNotExists(const OptionalText& slot)
{
    return CreateIfNotExists<NativePrestitialAd>(AdTables::Current().Prestitials, slot, PrestitialTexts,
                                                 [this](PrestitialAd& ad) { Attach(ad); });
}

void ZuvaManager::PrecachePrestitialAd(const OptionalText& slot)
{
    if (const auto ad = CreatePrestitialAdIfNotExists(slot))
        ad->Precache();
}

// Takes no surface name, unlike the interstitial and rewarded shows, and writes no trace of its
// own.
void ZuvaManager::ShowPrestitialAd(const OptionalText& slot)
{
    if (const auto ad = CreatePrestitialAdIfNotExists(slot))
        ad->Show();
}

void ZuvaManager::DestroyPrestitialAd(const OptionalText& slot)
{
    Destroy(AdTables::Current().Prestitials, slot, PrestitialTexts, [this](PrestitialAd& ad) { Detach(ad); });
}

// Rewarded ads.

void ZuvaManager::Attach(RewardedAd& ad)
{
    // Rewarded ads relay their dismissal through AdDismissedWithResult; no plain dismissal or skip
    // is relayed here.
    auto& relays = RelaysOf(ad);
    relays.push_back(ad.AdLoaded.AddUntilRemoved(this, Forward<RewardedAd>(OnRewardedAdLoaded)));
    relays.push_back(ad.AdDisplayed.AddUntilRemoved(this, Forward<RewardedAd>(OnRewardedAdDisplayed)));
    // Written out in place of Forward so that the surface name is traced before the game's
    // listeners run. The arguments store an empty name as absent, so "" appears in the trace as
    // null.
    relays.push_back(
        ad.AdFailedToDisplay.AddUntilRemoved(this, [this](RewardedAd& sender, const RewardedAdEventArgs& args) {
            TraceCall(RewardedTag, "OnRewardedAdFailedToDisplay", {args.SurfaceName});
            OnRewardedAdFailedToDisplay.RaiseGuarded(sender, args);
        }));
    relays.push_back(ad.AdFailedToLoad.AddUntilRemoved(this, Forward<RewardedAd>(OnRewardedAdFailedToLoad)));
    relays.push_back(
        ad.AdDismissedWithResult.AddUntilRemoved(this, Forward<RewardedAd>(OnRewardedAdDismissedWithResult)));
    relays.push_back(
        ad.AdFailedMemoryThreshold.AddUntilRemoved(this, Forward<RewardedAd>(OnRewardedAdFailedMemoryThreshold)));
    relays.push_back(ad.AdClicked.AddUntilRemoved(this, Forward<RewardedAd>(OnRewardedAdClicked)));
}

bool ZuvaManager::IsRewardedAdExists(const OptionalText& slot) const
{
    return Exists(AdTables::Current().Rewardeds, slot, RewardedTexts);
}

std::shared_ptr<RewardedAd> ZuvaManager::GetRewardedAd(const OptionalText& slot) const
{
    return Find(AdTables::Current().Rewardeds, slot, RewardedTexts);
}

bool ZuvaManager::IsRewardedAdAvailable(const OptionalText& slot) const
{
    const auto ad = GetRewardedAd(slot);
    return ad && ad->Available();
}

void ZuvaManager::CreateRewardedAd(const OptionalText& slot)
{
    Create<NativeRewardedAd>(AdTables::Current().Rewardeds, slot, RewardedTexts,
                             [this](RewardedAd& ad) { Attach(ad); });
}

std::shared_ptr<RewardedAd> ZuvaManager::CreateRewardedAdIfNotExists(const OptionalText& slot)
{
    return CreateIfNotExists<NativeRewardedAd>(AdTables::Current().Rewardeds, slot, RewardedTexts,
                                               [this](RewardedAd& ad) { Attach(ad); });
}

void ZuvaManager::PrecacheRewardedAd(const OptionalText& slot)
{
    if (const auto ad = CreateRewardedAdIfNotExists(slot)) {
        ad->Precache();
        TraceCall(RewardedTag, "PrecacheRewardedAd", {slot});
    }
}

// Makes the ad if the slot has none, then shows it. As with interstitials, a missing surface name
// is only logged.
void ZuvaManager::ShowRewardedAd(const OptionalText& slot, const OptionalText& surfaceName)
{
    const auto ad = CreateRewardedAdIfNotExists(slot);
    if (!surfaceName || surfaceName->empty())
        AdLogger::Info(Format("ZUVA: method={0} msg=Empty surfaceName passed. You should be passing a non-empty "
                              "surfaceName.",
                              "ShowRewardedAd"));
    if (!ad)
        return;
    ad->Show(surfaceName);
    TraceCall(RewardedTag, "ShowRewardedAd", {slot, surfaceName});
}

void ZuvaManager::DestroyRewardedAd(const OptionalText& slot)
{
    Destroy(AdTables::Current().Rewardeds, slot, RewardedTexts, [this](RewardedAd& ad) { Detach(ad); });
}

OptionalText ZuvaManager::GetRewardedAdImageURL(const OptionalText& slot) const
{
    const auto ad = GetRewardedAd(slot);
    return ad ? ad->OfferImageUrl() : std::nullopt;
}

std::optional<BrandedHudIcon> ZuvaManager::GetRewardedAdBrandedHudIcon(const OptionalText& slot) const
{
    const auto ad = GetRewardedAd(slot);
    return ad ? ad->BrandedHudIcon() : std::nullopt;
}

// This and the four reports below pass on what the game did with its offer. They look the ad up
// without creating it, so a report for a slot that has no ad is dropped, and only an empty slot is
// logged.
void ZuvaManager::DidPromptRewardedAd(const OptionalText& slot, const OptionalText& surfaceName)
{
    if (const auto ad = GetRewardedAd(slot))
        ad->DidPrompt(surfaceName);
}

void ZuvaManager::DidPromptAcceptRewardedAd(const OptionalText& slot, const OptionalText& surfaceName)
{
    if (const auto ad = GetRewardedAd(slot))
        ad->DidPromptAccept(surfaceName);
}

void ZuvaManager::DidSurfaceRewardedAd(const OptionalText& slot, const OptionalText& surfaceName)
{
    if (const auto ad = GetRewardedAd(slot))
        ad->DidSurface(surfaceName);
}

void ZuvaManager::DidSurfaceClickRewardedAd(const OptionalText& slot, const OptionalText& surfaceName)
{
    if (const auto ad = GetRewardedAd(slot))
        ad->DidSurfaceClick(surfaceName);
}

// No surface name is taken, as the report says that no offer was made.
void ZuvaManager::DidNotOfferAdRewardedAd(const OptionalText& slot)
{
    if (const auto ad = GetRewardedAd(slot))
        ad->DidNotOfferAd();
}

// Rewarded credits.

namespace {

// Picks out the four refusals after which the credit is closed. An absent code gives false, so a
// failure without a code leaves the credit open.
bool IsWatchToEarnCode(const OptionalText& code)
{
    return code && (*code == Credit::E_W2E_EXCEEDED_LIMIT_FOR_TIME_PERIOD || *code == Credit::E_W2E_INVALID_SIGNATURE ||
                    *code == Credit::E_W2E_EXPIRED_CLAIM || *code == Credit::E_W2E_REWARD_CLAIMED);
}

} // namespace

// Validates a credit as it becomes available and tells the game the result. Exactly one of the two
// game events is raised per answer, and neither if the game has no listener for it.
void ZuvaManager::OnCreditAvailable(const std::shared_ptr<Credit>& credit)
{
    // Copied out of the credit so the handlers can still name the slot, surface and impression
    // when the credit itself is gone.
    const OptionalText slot = credit->SlotName;
    const OptionalText surface = credit->SurfaceName;
    const OptionalText impressionId = credit->ImpressionId;
    // The credit holds its handlers; they hold it weakly, and it is alive while the SDK's answer runs them.
    const std::weak_ptr<Credit> weakCredit = credit;
    // Shared by both handlers. It holds a plain `this`, so it must be called only from inside the
    // handlers wrapped by Weak and not be stored elsewhere.
    const auto failure = [this, slot, surface] {
        if (!OnCreditValidationFailure.HasListeners())
            return;
        TraceCall(LOG_TAG, "invoking OnCreditValidationFailure", {slot, surface});
        // The game gets the fixed VALIDATION_ERROR_STRING for each failure; the SDK's own code and
        // message go no further than the trace.
        OnCreditValidationFailure.RaiseGuarded(
            CreditFailureEventArgs(slot, surface, std::nullopt, std::string(VALIDATION_ERROR_STRING)));
    };
    credit->Validate(
        Weak(this,
             [this, weakCredit, slot, surface, impressionId, failure](const std::optional<Reward>& reward) {
                 // An answer without a reward counts as a failure for the game, and the credit is
                 // not reported as granted.
                 if (!reward) {
                     TraceCall(LOG_TAG, "ValidationSuccess", {impressionId});
                     failure();
                     return;
                 }
                 TraceCall(
                     LOG_TAG, "ValidationSuccess",
                     {impressionId, reward->type, reward->value, reward->validity, reward->validitySignature, surface});
                 // Reported before the listener check below, so the credit is closed even when the
                 // game does not listen for successes. If the credit is already gone, the game is
                 // still told of the reward.
                 if (const auto granted = weakCredit.lock())
                     granted->NotifyGranted();
                 if (!OnCreditValidationSuccess.HasListeners())
                     return;
                 TraceCall(LOG_TAG, "invoking OnCreditValidationSuccess", {slot, surface});
                 OnCreditValidationSuccess.RaiseGuarded(CreditSuccessEventArgs(
                     slot, surface, reward->type, reward->value, reward->validity, reward->validitySignature));
             }),
        Weak(this, [weakCredit, impressionId, failure](const OptionalText& code, const OptionalText& message) {
            // With E_W2E_EXPIRED_CLAIM, for example, the credit is closed and the game then hears
            // of the failure; with a code outside the four, the credit stays open and the game
            // hears the same failure.
            TraceCall(LOG_TAG, "ValidationFailure", {impressionId, code, message});
            // The SDK stops offering a credit that can never be granted.
            if (IsWatchToEarnCode(code))
                if (const auto credit = weakCredit.lock())
                    credit->NotifyGranted();
            failure();
        }));
}

} // namespace Corvane::Ads
