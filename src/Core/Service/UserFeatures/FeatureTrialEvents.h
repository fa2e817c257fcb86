/*
 * Runs the two operations that give a player a feature, by trial or by currency, as web events
 * with one common outcome. Each concrete event only builds its request from the strings it was
 * constructed with. The shared template then turns the reply into a success with stored data or
 * into a failure with an error.
 */
#pragma once

#include "Core/Remote/Web/Bonus/ApplyTrialRequest.h"
#include "Core/Remote/Web/Bonus/BonusResponses.h"
#include "Core/Remote/Web/Bonus/ConvertCurrencyToFeatureRequest.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Quadrel::Core {

/// Shared outcome of the feature operations: a reply whose "status" is true is kept in `Response` and succeeds, any
/// other fails with the server's message.
template <typename TResponse> class FeatureGrantEvent : public QueueableWebEvent<TResponse, IWebService>
{
public:
    using QueueableWebEvent<TResponse, IWebService>::QueueableWebEvent;

    // Empty until a reply succeeds, and still empty after a refusal or a failed request, so check
    // it before reading.
    std::optional<TResponse> Response;

protected:
    void OnWebRequestSuccess(TResponse response) override
    {
        // A refusal by the server also arrives as a completed request. With the message "expired"
        // the event fails with " errorMessage : expired".
        if (!response.Success) {
            this->OnEventFailed(
                std::make_shared<Error>(ErrorType::Default, " errorMessage : " + response.ErrorMessage));
            return;
        }
        // Stored before the success is reported, so whoever hears of it can already read the
        // reply.
        Response = std::move(response);
        this->OnEventSucceeded();
    }
    void OnWebRequestFailure(IWebService::Error error) override
    {
        this->OnEventFailed(std::make_shared<IWebService::Error>(std::move(error)));
    }
};

/// Starts the free trial of a named feature.
class ApplyTrialEvent final : public FeatureGrantEvent<ApplyTrialResponse>
{
public:
    ApplyTrialEvent(std::shared_ptr<IWebService> web, std::shared_ptr<ILoadingController> loading,
                    std::string featureName) :
        FeatureGrantEvent(std::move(web), std::move(loading)), _featureName(std::move(featureName))
    {}

protected:
    IWebService::Request GenerateRequest() override { return std::make_shared<ApplyTrialRequest>(_featureName); }

private:
    std::string _featureName;
};

/// Buys a named feature with one of the player's currencies.
class ConvertCurrencyToFeatureEvent final : public FeatureGrantEvent<ConvertCurrencyToFeatureResponse>
{
public:
    ConvertCurrencyToFeatureEvent(std::shared_ptr<IWebService> web, std::shared_ptr<ILoadingController> loading,
                                  std::string featureName, std::string currencyType) :
        FeatureGrantEvent(std::move(web), std::move(loading)), _featureName(std::move(featureName)),
        _currencyType(std::move(currencyType))
    {}

protected:
    IWebService::Request GenerateRequest() override
    {
        // The argument order matters: feature, then currency, both plain strings.
        return std::make_shared<ConvertCurrencyToFeatureRequest>(_featureName, _currencyType);
    }

private:
    std::string _featureName;
    std::string _currencyType;
};

} // namespace Quadrel::Core
