#pragma once

#include "Runtime/Object.h"

#include <string>
#include <string_view>

namespace Quadrel::Core {

/// The social network's picture address of a player, which the messages that seat players attach to their seats.
class IPlayerPictures : public virtual Object
{
public:
    static constexpr int SeatPictureSize = 128;

    /// Empty for a user without a picture (the table's bots).
    virtual std::string GetProfilePictureUrl(std::string_view uid, int width, int height) const = 0;
};

} // namespace Quadrel::Core
