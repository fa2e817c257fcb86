/*
 * Callbacks of the Vured lobby, added to those of the shared lobby buttons. Among those declared
 * here only the play call carries data, a table id.
 */
#pragma once

#include "Core/View/Interface/Lobby/ILobbyButtonsListener.h"

#include <cstdint>

namespace Quadrel::Core {

class IVuredLobbyListener : public virtual ILobbyButtonsListener
{
public:
    virtual void OnPlayButtonPressed(std::int64_t tableId) = 0;
    virtual void OnPlayCancelButtonPressed() = 0;
    virtual void OnBackButtonPressed() = 0;
    virtual void OnInfoButtonPressed() = 0;
    virtual void OnTutorialButtonPressed() = 0;
    virtual void OnFillTableButtonPressed() = 0;
};

} // namespace Quadrel::Core
