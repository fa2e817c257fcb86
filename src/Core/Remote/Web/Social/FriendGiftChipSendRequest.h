/*
 * Posts to send gift chips to a friend, whose uid goes out as the form's "send_to_list" value.
 */
#pragma once

#include "Core/Remote/Web/FormRequest.h"

#include <string>

namespace Quadrel::Core {

class FriendGiftChipSendRequest final : public FormRequest
{
public:
    explicit FriendGiftChipSendRequest(std::string friendUid) : FormRequest("gift/friend_gift_chip/send")
    {
        AddParameter("send_to_list", std::move(friendUid));
    }
};

} // namespace Quadrel::Core
