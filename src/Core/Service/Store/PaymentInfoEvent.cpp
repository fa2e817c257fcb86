/*
 * Sends the user's id in a signed-in-time request for the payment summary and copies three fields
 * of the answer into the shared payment model before reporting success.
 */
#include "Core/Service/Store/PaymentInfoEvent.h"

#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Store/PaymentInfoRequest.h"
#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/Service/Store/StoreServices.h"
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <cctype>
#include <memory>
#include <string>

namespace Quadrel::Core {

// The base reads services.Web before services is moved from, and the user id then comes from the
// filled _s; it is empty when the user has none.
PaymentInfoEvent::PaymentInfoEvent(StoreServices services, std::shared_ptr<ILoadingController> loading) :
    QueueableWebEvent(services.Web, std::move(loading)), _s(std::move(services)), _userId(_s.User->UserId.value_or(""))
{}

IWebService::Request PaymentInfoEvent::GenerateRequest()
{
    return std::make_shared<PaymentInfoRequest>(_userId, _s.PaymentInfoSalt, DateTime::UtcNow().ToUnixSeconds());
}

void PaymentInfoEvent::OnWebRequestSuccess(PaymentInfoResponse response)
{
    // Without a model the answer is dropped and the event still succeeds.
    if (_s.PaymentInfo)
        _s.PaymentInfo->Fill(response.Uid, response.UserCreateDate, response.LastPurchaseDate);
    OnEventSucceeded();
}

} // namespace Quadrel::Core
