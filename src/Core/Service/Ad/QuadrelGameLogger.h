/*
 * Lets ad code that knows only the IGameLogger interface write to the game's common log.
 */
#pragma once

#include "Core/Service/Ad/IGameLogger.h"

#include <string>

namespace Quadrel::Core {

class QuadrelGameLogger final : public IGameLogger
{
public:
    void Info(const std::string& message) override;
    void Warning(const std::string& message) override;
    void Error(const std::string& message) override;
};

} // namespace Quadrel::Core
