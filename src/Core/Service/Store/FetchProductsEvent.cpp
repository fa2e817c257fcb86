/*
 * Requests the store catalogue for the current user and hands the reply to the products model,
 * then starts billing if there is any. The event reports success only after both steps, so
 * whatever waits on it finds the products filled.
 */
#include "Core/Service/Store/FetchProductsEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Store/FetchProductsRequest.h"
#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/Service/Store/StoreServices.h"
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <cctype>
#include <memory>

namespace Quadrel::Core {

namespace {

constexpr int StoreLayout = 2;

} // namespace

// The base class is initialised first, so services.Web is read before the move empties the
// parameter.
FetchProductsEvent::FetchProductsEvent(StoreServices services) :
    QueueableWebEvent(services.Web, nullptr), _s(std::move(services))
{}

void FetchProductsEvent::Execute()
{
    Logger::Info("[FetchProductsEvent]::Executed");
    QueueableWebEvent::Execute();
}

IWebService::Request FetchProductsEvent::GenerateRequest()
{
    auto request = std::make_shared<FetchProductsRequest>();
    request->SetClientOs("android");
    // A user without an id is sent as an empty string.
    request->SetUserId(_s.User->UserId.value_or(""));
    request->SetIsAlmostFreeActive(false);
    request->SetStoreLayout(StoreLayout);
    return request;
}

void FetchProductsEvent::OnWebRequestSuccess(FetchProductsResponse response)
{
    if (response.Wheel)
        Logger::Info("wheel " + Platform::ToJson(response.Wheel->Products.value_or(std::vector<ProductItem>{})));
    // The products are filled before billing is initialised, so billing can find them from its
    // start. Billing is optional, and the event succeeds without it.
    _s.Products->Fill(response);
    if (_s.Billing)
        _s.Billing->Initialize();
    OnEventSucceeded();
}

} // namespace Quadrel::Core
