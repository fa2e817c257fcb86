#pragma once

#include <cstdint>
#include <string>

namespace Sandbox {

/// A square PNG picture for a user id: a face on a background whose colour follows from the id, so that every player
/// looks different and the same player always looks the same.
std::string AvatarPng(std::string_view uid, int size);

} // namespace Sandbox
