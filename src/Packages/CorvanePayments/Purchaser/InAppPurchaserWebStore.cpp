/*
 * Changes the web store's currency, locale and country, builds links into that store, and turns
 * service answers into transaction history and introductory pricing data. The three updates share
 * one gate, a non-empty value and no active mobile store, and each that succeeds ends in a new
 * catalogue fetch. A link is built after waiting for store initialisation and asking the store for
 * currency and country; if either step fails, the link is built without those two. Continuations
 * that touch the purchaser hold it weakly, so a pending answer does not keep it alive.
 */
#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneCore/Tasks/VTaskExtensions.h"
#include "Packages/CorvaneCore/Text/HttpUtility.h"
#include "Packages/CorvaneCore/Text/NameValueCollection.h"
#include "Packages/CorvanePayments/Purchaser/InAppPurchaser.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"
#include "Packages/CorvanePayments/Stores/StoreBase.h"
#include "Packages/CorvanePayments/Tracking/IPurchaseTracker.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Platform/Net/Uri.h"

#include <algorithm>

// The purchaser's smaller operations: the web-store currency, locale and country, the link into the maker's web
// store, the transaction history and the subscription queries.

namespace Corvane::Payments::IAP {

using Core::CollectionsUtil;
using Core::HttpUtility;
using Core::Result;
using Core::Variant;
using Core::VariantMap;
using Runtime::Task;

namespace {

// Wraps failed checks in a finished task, so callers handle a refused update just like a failed
// fetch.
Task<FetchProductsResult> Refused(const Core::MultiPreconditions& checks)
{
    return Task<FetchProductsResult>::FromResult(
        FetchProductsResult::Error(FetchProductsError::FetchCatalogFailed, checks.ErrorMessage()));
}

} // namespace

Task<FetchProductsResult> InAppPurchaser::FetchAfterWebUpdate()
{
    return FetchProducts();
}

// The field is set before the fetch starts and is not rolled back if the fetch fails. A refused
// value leaves it unchanged.
Task<FetchProductsResult> InAppPurchaser::UpdateWebCurrency(std::string currency)
{
    Core::MultiPreconditions checks;
    checks.True(!currency.empty(),
                "Unable to update the Web Store's Currency. code=iap_update_web_currency_null_or_empty");
    checks.False(_collaborators.Settings->IsActiveStoreMobile(),
                 "Unable to update the Locale for Mobile Stores. code=iap_update_web_currency_unsupported");
    if (!checks.IsSuccessful())
        return Refused(checks);
    WebCurrency = std::move(currency);
    return FetchAfterWebUpdate();
}

// Unlike currency and country, the locale must first be accepted by the store, so the field
// changes later, in the continuation.
Task<FetchProductsResult> InAppPurchaser::UpdateWebLocale(std::string locale)
{
    Core::MultiPreconditions checks;
    checks.True(!locale.empty(), "Unable to update the Web Store's Locale. code=iap_update_web_locale_null_or_empty");
    checks.False(_collaborators.Settings->IsActiveStoreMobile(),
                 "Unable to update the Locale for Mobile Stores. code=iap_update_web_locale_unsupported");
    if (!checks.IsSuccessful())
        return Refused(checks);
    // The locale is captured by copy because the continuation can run after this method has
    // returned.
    return Store()->UpdateLocale(locale).Callback(
        [weak = std::weak_ptr(Self(this)), locale](const Task<bool>& updated) {
            const auto self = weak.lock();
            // A purchaser that is gone, a faulted update and an answer of false give the same
            // error. The old locale then stays and no fetch is made.
            if (!self || !updated.IsSucceeded() || !updated.Result())
                return Task<FetchProductsResult>::FromResult(FetchProductsResult::Error(
                    FetchProductsError::FetchCatalogFailed, "Failed to update locale, not fetching catalog"));
            self->WebLocale = locale;
            return self->FetchAfterWebUpdate();
        });
}

// Needs no consent from the store: the country is set at once and the fetch follows.
Task<FetchProductsResult> InAppPurchaser::UpdateWebCountry(std::string country)
{
    Core::MultiPreconditions checks;
    checks.True(!country.empty(),
                "Unable to update the Web Store's Country. code=iap_update_web_country_null_or_empty");
    checks.False(_collaborators.Settings->IsActiveStoreMobile(),
                 "Unable to update the Country for Mobile Stores. code=iap_update_web_country_unsupported");
    if (!checks.IsSuccessful())
        return Refused(checks);
    WebCountry = std::move(country);
    return FetchAfterWebUpdate();
}

// Currency and country are optional extras here. A timed-out or failed initialisation, or a store
// that does not answer in time, still leads to a link as long as the purchaser, its session and
// the deep link are there.
Task<VStoreDataResult>
InAppPurchaser::GetVStoreData(std::string deepLinkUri, bool includePlayerId, bool includeLocale,
                              std::optional<std::vector<std::pair<std::string, std::string>>> additionalQueryParams)
{
    if (!_storeInitTask)
        return Task<VStoreDataResult>::FromResult(VStoreDataResult::Error({}, "InAppPurchaser was not initialized"));
    // Shared by every route below, which differ just in the currency and country they pass. It
    // copies its inputs, since it may run long after the caller's arguments are gone.
    const auto build = [weak = std::weak_ptr(Self(this)), deepLinkUri, includePlayerId, includeLocale,
                        additionalQueryParams](const std::optional<std::string>& currency,
                                               const std::optional<std::string>& country) {
        const auto self = weak.lock();
        if (!self)
            return VStoreDataResult::Error({}, "The purchaser is gone");
        return self->BuildVStoreLink(deepLinkUri, includePlayerId, includeLocale, additionalQueryParams, currency,
                                     country);
    };
    // Both settings are copied before the wait, so a change made while it lasts does not affect
    // this call.
    const auto timeout = _collaborators.Settings->Values().VStoreDataTimeout;
    const auto dispatcher = _collaborators.Settings->Values().ThreadDispatcher;
    return WaitForStoreInit().Callback([weak = std::weak_ptr(Self(this)), build, timeout, dispatcher](
                                           const Task<std::optional<Result<>>>& waited) -> Task<VStoreDataResult> {
        const auto self = weak.lock();
        // If the purchaser is gone, build finds that out again through its own weak pointer and
        // returns the error.
        if (!self || !waited.Result() || !waited.Result()->IsSuccessful())
            return Task<VStoreDataResult>::FromResult(build(std::nullopt, std::nullopt));
        return Core::Timeout(self->Store()->GetVStoreData(), timeout, dispatcher)
            .Callback([build](const Task<Task<VStoreDataResult>>& answered) {
                // Three layers must succeed: the time limit, the store's own task and the result
                // inside it. An answer that comes after the limit fails at the first layer and is
                // not used.
                if (answered.IsSucceeded() && answered.Result().IsSucceeded() &&
                    answered.Result().Result().IsSuccessful()) {
                    const VStoreData& data = answered.Result().Result().SuccessValue();
                    return build(data.Currency, data.CountryOfPurchase);
                }
                return build(std::nullopt, std::nullopt);
            });
    });
}

// Builds a new query and does not extend the given one. A deep link with vt=a, duuid=b,
// utm_source=mail and x=1 gives vt=a, duuid=b, the token, the requested extras and
// utm_source=mail, while x is dropped.
VStoreDataResult
InAppPurchaser::BuildVStoreLink(const std::string& deepLinkUri, bool includePlayerId, bool includeLocale,
                                const std::optional<std::vector<std::pair<std::string, std::string>>>& extra,
                                const std::optional<std::string>& currency, const std::optional<std::string>& country)
{
    if (deepLinkUri.empty())
        return VStoreDataResult::Error({}, "Invalid deepLinkURI");
    try {
        const auto session = _collaborators.ServiceClient ? _collaborators.ServiceClient->Session() : nullptr;
        // Thrown so that the catch below turns a missing session into an error result, like a
        // failure in parsing the link.
        if (!session)
            throw Runtime::InvalidOperationException("There is no session to link the web store with");
        const Platform::Uri link = Platform::Uri::Parse(deepLinkUri);
        const Core::NameValueCollection query = HttpUtility::ParseQueryString(link.Query);
        const auto value = [&](const std::string& name) {
            // The first value wins when a name is repeated. A value made of spaces counts as
            // empty, but vt and duuid are still written to the link with nothing after the equals
            // sign.
            const auto values = query.GetValues(name);
            const std::string found = values.empty() ? std::string() : values.front();
            return std::ranges::all_of(found, [](char c) { return c == ' '; }) ? std::string() : found;
        };
        const std::string vt = value("vt");
        const std::string duuid = value("duuid");
        const auto add = [](std::string& url, std::string_view key, std::string_view text) {
            url += "&" + HttpUtility::UrlEncode(key) + "=" + HttpUtility::UrlEncode(text);
        };
        std::string url = _collaborators.Settings->CorvaneStoreBaseUrl() + "?vt=" + HttpUtility::UrlEncode(vt);
        add(url, "duuid", duuid);
        add(url, "token", session->Token());
        if (includePlayerId)
            add(url, "player_id", session->PlayerId().ToString());
        // An absent or empty currency is left out of the link entirely, and the country is treated
        // the same way.
        if (currency && !currency->empty())
            add(url, "currency", *currency);
        if (country && !country->empty())
            add(url, "country_of_purchase", *country);
        if (includeLocale)
            add(url, "locale", WebLocale);
        if (extra)
            for (const auto& [key, text] : *extra)
                add(url, key, text);
        // The name is optional and has to be tested first. The second prefix has no underscore, so
        // metadata is carried over as well as meta_id. A key that is also among the extras appears
        // twice.
        for (const auto& [name, text] : query.Entries())
            if (name && (name->starts_with("utm_") || name->starts_with("meta")))
                add(url, *name, text);
        // Counted after the link is complete, so an attempt that failed earlier is not counted.
        Track(CountEvent("count.iap_vstore_data", {.Kingdom = "vstore_data",
                                                   .Phylum = country.value_or(""),
                                                   .Class = currency.value_or(""),
                                                   .Family = vt,
                                                   .Genus = duuid,
                                                   .Milestone = _sessionId}));
        return VStoreDataResult::Success({url, country, currency});
    } catch (const std::exception& failure) {
        return VStoreDataResult::Error({}, failure.what(), nullptr, std::current_exception());
    }
}

// An empty list is a success with an empty history, whereas a response without the list is an
// error.
Task<FetchTransactionHistoryResult> InAppPurchaser::FetchTransactionHistory(TransactionHistoryRequest request)
{
    return _collaborators.Service
        ->FetchTransactionHistory(request.Page, request.PerPage, request.Status, request.GameSku)
        .Then([](const InAppPurchaseServiceResult& answer) {
            if (!answer.IsSuccessful())
                return FetchTransactionHistoryResult::Error(answer.ErrorInfo());
            const Core::VariantList* list =
                CollectionsUtil::GetList(answer.SuccessValue().Response, "transaction_history");
            if (!list)
                return FetchTransactionHistoryResult::Error({}, "History list could not be found in response");
            std::vector<TransactionHistory> history;
            for (const Variant& element : *list) {
                const VariantMap* fields = element.AsDictionary();
                // Elements that are not dictionaries are skipped, so the history can be shorter
                // than the list received.
                if (!fields)
                    continue;
                TransactionHistory entry;
                entry.TransactionId = CollectionsUtil::FindString(*fields, "transaction_identifier");
                entry.os = CollectionsUtil::FindString(*fields, "os");
                entry.ProductId = CollectionsUtil::FindString(*fields, "product_id");
                entry.Store = CollectionsUtil::FindString(*fields, "store");
                // A status that cannot be parsed becomes Unknown, which keeps the entry in the
                // history.
                entry.Status =
                    Runtime::ParseEnum<TransactionStatus>(CollectionsUtil::GetString(*fields, "status"), true)
                        .value_or(TransactionStatus::Unknown);
                // An entry whose date cannot be parsed gets the current time, so it sorts among
                // the newest.
                entry.TransactionDateTimeOffset =
                    Runtime::DateTime::TryParse(CollectionsUtil::GetString(*fields, "occurred_at"))
                        .value_or(Runtime::DateTime::UtcNow());
                history.push_back(std::move(entry));
            }
            // Newest first. The sort is not stable, so entries with equal times may come in either
            // order.
            std::ranges::sort(history, std::greater<>(), &TransactionHistory::TransactionDateTimeOffset);
            return FetchTransactionHistoryResult::Success(std::move(history));
        });
}

// Starts the query in the background and returns at once; the answer is stored when it arrives.
void InAppPurchaser::GetSubscriptionIntroductoryPricingEligibility()
{
    const RetryPolicy& policy = _collaborators.Settings->Values().SubscriptionIntroPricingEligibility;
    // Stopping the previous run first keeps two retry loops from working on the same question.
    if (_introPricingRetryer)
        _introPricingRetryer->Stop();
    // The retried call captures the service and not the purchaser, so the retries do not depend on
    // the purchaser's lifetime.
    const auto retrier = New<Core::RetryHelper<InAppPurchaseServiceResult>>(
        [service = _collaborators.Service] { return service->GetSubscriptionIntroductoryPricingStatus(); },
        policy.MaxRetries, policy.InitialDelay, policy.Multiplier, policy.MaxDelay, nullptr,
        _collaborators.Settings->Values().ThreadDispatcher);
    _introPricingRetryer = retrier;
    retrier->RunTask().Callback([weak = std::weak_ptr(Self(this))](const Task<InAppPurchaseServiceResult>& done) {
        const auto self = weak.lock();
        // A failed run leaves the eligibility from an earlier one in place.
        if (self && done.IsSucceeded() && done.Result().IsSuccessful())
            self->_introPricingEligibility = done.Result().SuccessValue().Response;
    });
}

// The service's task is returned unchanged, so its errors reach the caller in their own form.
Task<Result<SubscriptionsById, Core::ErrorCode>> InAppPurchaser::GetUserSubscriptionsInformation(bool active)
{
    return _collaborators.Service->GetUserSubscriptionsInformation(active);
}

Task<Result<SubscriptionList, Core::ErrorCode>> InAppPurchaser::GetUserSubscriptions(bool active)
{
    return _collaborators.Service->GetUserSubscriptions(active);
}

void InAppPurchaser::SubscriptionManualReclaim()
{
    Store()->SubscriptionManualReclaim();
}

} // namespace Corvane::Payments::IAP
