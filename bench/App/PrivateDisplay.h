#pragma once

#include <string>

#include <sys/types.h>

namespace Bench {

/// An X server of this benchmark's own, on a display number that the server picks itself among the free ones, so
/// that the game is measured in a real window beside other programs' displays. It ends with this object.
class PrivateDisplay
{
public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    /// ":N", for `DISPLAY`.
    const std::string& Name() const { return _name; }

private:
    pid_t _server = -1;
    std::string _name;
};

} // namespace Bench
