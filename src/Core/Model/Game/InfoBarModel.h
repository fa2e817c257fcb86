#pragma once

#include "Runtime/Event.h"

#include <deque>
#include <string>

namespace Quadrel::Core {

/// The queue of short, already translated texts that the table's info bar shows one at a time. Texts that nobody
/// took stay queued.
class InfoBarModel : public Object
{
public:
    /// Queues the text, then tells the info bar.
    void AddMessage(std::string message);
    /// Takes the oldest text; the empty text when there is none.
    std::string GetCurrentMessage();

    Event<> OnMessageShow;

private:
    std::deque<std::string> _messages;
};

} // namespace Quadrel::Core
