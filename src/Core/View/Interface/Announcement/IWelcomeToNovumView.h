#pragma once

#include "Core/View/Interface/Announcement/IWelcomeToNovumListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// The welcome gift: the server's greeting in the player's language, the amount of chips and the claim button.
class IWelcomeToNovumView : public virtual IView
{
public:
    virtual void SetListener(Handle<IWelcomeToNovumListener> listener) = 0;
    virtual void Fill(const std::string& message, std::int64_t amount) = 0;
};

} // namespace Quadrel::Core
