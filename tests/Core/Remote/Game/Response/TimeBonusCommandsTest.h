/*
 * Gives chest message tests a fixture that adds nothing to HandlerTest.
 */
#pragma once

#include "Core/Remote/Game/MessageId.h"
#include "HandlerTest.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {

class TimeBonusCommandsTest : public HandlerTest
{};

} // namespace Quadrel::Core::Testing
