/*
 * Receives the whole reported line; it is apart from IChatListener, so IChatView takes two
 * handles.
 */
#pragma once

#include "Core/Model/Game/GameChatMessages.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

class IChatReportButtonClickListener : public virtual Object
{
public:
    virtual void OnReportButtonClicked(const ChatMessageModel& chatMessageModel) = 0;
};

} // namespace Quadrel::Core
