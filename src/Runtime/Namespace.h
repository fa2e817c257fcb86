#pragma once

/// The vocabulary that every layer speaks: tasks, events, time and text.
namespace Runtime {}

// Each of the project's root namespaces sees that vocabulary unqualified; the global namespace does not.
// clang-format off
namespace Platform { using namespace Runtime; }
namespace Corvane { using namespace Runtime; }
namespace Kvr { using namespace Runtime; }
namespace Palisen { using namespace Runtime; }
namespace Pellacor { using namespace Runtime; }
namespace Quadrel { using namespace Runtime; }
namespace Sandbox { using namespace Runtime; }
// clang-format on
