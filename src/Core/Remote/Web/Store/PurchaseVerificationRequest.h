/*
 * Fixes the path of the purchase callback and leaves the parameters to a subclass.
 */
#pragma once

#include "Core/Remote/Web/FormRequest.h"

namespace Quadrel::Core {

class PurchaseVerificationRequest : public FormRequest
{
public:
    PurchaseVerificationRequest() : FormRequest("npe/callback.php") {}
};

} // namespace Quadrel::Core
