#pragma once

#include "Core/Remote/Game/ResponseFactory.h"

#include <array>

namespace Quadrel::Core {

// Which messages are understood depends on the screen context: the common factory serves the whole run, the lobby
// and table factories live with their context. The lobby and table factories never exist together, and neither
// shares an id with the common one.

/// The ids understood for the whole run.
class CommonResponseFactory final : public ResponseFactory
{
public:
    static constexpr std::array<int, 43> CommandIds{1000, 1002, 1004, 1009, 1011, 1017, 1019, 1020, 1027, 1028, 1029,
                                                    1033, 1040, 1042, 1070, 1081, 1100, 1985, 2002, 2003, 2006, 2007,
                                                    2009, 3001, 3002, 3003, 3004, 3005, 3006, 3007, 3008, 3016, 4010,
                                                    4101, 4115, 4116, 4117, 4120, 4121, 5100, 6002, 8888, 9000};

    /// `extraCommands` adds handlers to the table, or replaces them; for the handlers' own tests.
    CommonResponseFactory(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator,
                          std::shared_ptr<ISocketService> socketService, ResponseCommandMap extraCommands = {});

    static ResponseCommandMap PrepareCommandMap();
};

/// The ids understood in the lobby context.
class MenuResponseFactory final : public ResponseFactory
{
public:
    static constexpr std::array<int, 27> CommandIds{1001, 1005, 1016, 1018, 1022, 1037, 1038, 1050, 1060,
                                                    3017, 4102, 4103, 4104, 4105, 4106, 4107, 4108, 4109,
                                                    4110, 4111, 4112, 4113, 5001, 5003, 5004, 5006, 9990};

    MenuResponseFactory(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator,
                        std::shared_ptr<ISocketService> socketService, ResponseCommandMap extraCommands = {});

    static ResponseCommandMap PrepareCommandMap();
};

/// The ids understood at a table.
class GameResponseFactory final : public ResponseFactory
{
public:
    static constexpr std::array<int, 3> CommandIds{1049, 2004, 9990};

    GameResponseFactory(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator,
                        std::shared_ptr<ISocketService> socketService, ResponseCommandMap extraCommands = {});

    static ResponseCommandMap PrepareCommandMap();
};

} // namespace Quadrel::Core
