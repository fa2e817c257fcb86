/*
 * Reads the friend gift chip status with a GET that adds no parameters.
 */
#pragma once

#include "Core/Remote/Web/GetRequest.h"

namespace Quadrel::Core {

class FriendGiftChipStatusRequest final : public GetRequest
{
public:
    FriendGiftChipStatusRequest() : GetRequest("gift/friend_gift_chip/status") {}
};

} // namespace Quadrel::Core
