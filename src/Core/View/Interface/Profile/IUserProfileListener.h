/*
 * Passes on the profile popup's back, friend, block and tab presses.
 */
#pragma once

#include "Runtime/Object.h"

#include <string>

namespace Quadrel::Core {

class IUserProfileListener : public virtual Object
{
public:
    virtual void OnBackButtonPressed() = 0;
    virtual void OnAddFriendPressed() = 0;
    virtual void OnBlockUserPressed(bool isBlocked) = 0;
    // Also arrives when IUserProfileView::SetSectionActive selects a tab from code.
    virtual void OnTabButtonSelected(int index, const std::string& tabName) = 0;
};

} // namespace Quadrel::Core
