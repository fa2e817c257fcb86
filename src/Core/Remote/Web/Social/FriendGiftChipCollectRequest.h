/*
 * Posts to collect the gift chips of a friend, whose uid goes out as the form's
 * "receive_from_list" value.
 */
#pragma once

#include "Core/Remote/Web/FormRequest.h"

#include <string>

namespace Quadrel::Core {

class FriendGiftChipCollectRequest final : public FormRequest
{
public:
    explicit FriendGiftChipCollectRequest(std::string friendUid) : FormRequest("gift/friend_gift_chip/collect")
    {
        AddParameter("receive_from_list", std::move(friendUid));
    }
};

} // namespace Quadrel::Core
