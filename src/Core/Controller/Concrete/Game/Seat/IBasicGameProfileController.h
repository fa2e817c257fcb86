#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/View/Interface/Game/IBasicGameProfileListener.h"
#include "Core/View/Interface/Game/IBasicGameProfileView.h"

#include <string>

namespace Quadrel::Core {

/// What the game context asks of every seat when it lays the table out around the local seat.
class IBasicGameProfileController : public virtual Object
{
public:
    /// Shows the server seat `position` here.
    virtual void SetTableBackendPosition(int position) = 0;
    virtual bool IsThisView(int position) const = 0;
    /// A player with that decimal user id is at the table and sits in this seat.
    virtual bool IsThisView(const std::string& userId) const = 0;
    virtual Platform::Vector3 GetPosition() const = 0;
    /// Hides the seat for good: the table has fewer places than seats.
    virtual void Deactivate() = 0;
};

class IBasicGameRightProfileController : public virtual IBasicGameProfileController
{};
class IBasicGameLeftProfileController : public virtual IBasicGameProfileController
{};
class IBasicGameTopProfileController : public virtual IBasicGameProfileController
{};

} // namespace Quadrel::Core
