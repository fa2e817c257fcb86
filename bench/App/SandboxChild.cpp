/*
 * Forks the process that runs the sandbox's servers and talks to it over two pipes, one line each
 * way. `Start` comes first: it returns once the child has written the settings file and said
 * "ready", and only then do `SettingsFile` and `Ask` have something to work with. In the child,
 * `Serve` alternates between polling the game server and answering commands through `Answer`. It
 * stops when the command pipe closes.
 */
#include "SandboxChild.h"

#include "Platform/Json/JsonValue.h"
#include "Platform/Storage/Files.h"
#include "Runtime/SystemClock.h"
#include "sandbox/GameServer/GameServer.h"
#include "sandbox/GameServer/Play/Table.h"
#include "sandbox/State/State.h"
#include "sandbox/Web/WebServers.h"

#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Bench {
namespace {

/// How often the servers look at their sockets and tables while nothing is asked.
constexpr int PollMilliseconds = 5;

// The benchmark's ends of the two pipes and the settings path, unset until `Start` fills them in.
struct Pipes
{
    int ToChild = -1;
    int FromChild = -1;
    std::string Settings;
};

Pipes& Parent()
{
    static Pipes pipes;
    return pipes;
}

// Reads byte by byte so that nothing beyond the line end is taken from the pipe. A closed pipe
// ends the line too, so an empty result means either a blank line or that the other side has gone.
std::string ReadLine(int fd)
{
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

// Line and line end go out in one write; a partial write counts as a failure.
void WriteLine(int fd, const std::string& line)
{
    const std::string text = line + "\n";
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("the sandbox's pipe broke");
}

/// The pace of the tables that the road's player meets.
Sandbox::Pace UsualPace()
{
    Sandbox::Pace pace;
    pace.Turn = Runtime::TimeSpan::FromSeconds(SandboxChild::TurnSeconds);
    pace.BotThink = Runtime::TimeSpan::FromSeconds(SandboxChild::BotThinkSeconds);
    return pace;
}

// The player is the first user online, with uid 0 standing for nobody. Without a player or table,
// "win" gives "0", "hands" gives "0" and "turn" gives "none". An unknown command still gets a
// line, "?", because `Ask` blocks until one comes.
std::string Answer(Sandbox::GameServer& game, const std::string& command)
{
    const auto online = game.OnlineUsers();
    const std::int64_t uid = online.empty() ? 0 : online.front();
    Sandbox::Table* table = uid ? game.TableOf(uid) : nullptr;
    if (command == "win")
        return uid && game.Control().Win(uid) ? "1" : "0";
    if (command == "pace fast" || command == "pace usual") {
        game.Pace() = command == "pace fast" ? Sandbox::Pace::Fast() : UsualPace();
        return "1";
    }
    if (command == "hands")
        return std::to_string(table ? table->Tally().Hands : 0);
    if (command == "turn") {
        if (!table || !table->IsPlaying())
            return "none";
        return table->CurrentHand()->Turn() == table->SeatOf(uid) ? "mine" : "other";
    }
    return "?";
}

// Leaves through `_Exit` on both ways out, so the forked copy never returns into the benchmark's
// `main` nor runs the exit handlers it inherited.
[[noreturn]] void Serve(int commands, int answers, const std::string& settingsFile)
{
    try {
        // The servers' salts are the game's packaged ones, as the sandbox program arranges.
        Sandbox::WebServerOptions web =
            Sandbox::PackagedServerOptions(std::filesystem::path(QUADREL_ASSETS_DIR) / "Settings");
        // The road's newcomer meets neither the daily bonus nor the wheels, as the journeys' does not.
        web.Game.RewardsWaitForNewAccounts = true;
        Runtime::SystemClock clock;
        Sandbox::State state(Sandbox::StateOptions{.Seed = 11});
        Sandbox::WebServers servers(state, web);
        servers.Start();
        const auto game =
            Runtime::New<Sandbox::GameServer>(Sandbox::GameServerOptions{.Seed = 5, .Pace = UsualPace()}, state, clock);
        // Opened before its port is passed to the web servers, which name it to the game, and
        // written into the settings.
        game->Open();
        servers.Game().SetGameServers({{"127.0.0.1", game->Port(), false}});

        const auto webUrl = servers.GameBaseUrl();
        const auto maker = servers.MakerBaseUrl();
        const Platform::JsonValue settings = Platform::JsonValue::Members{
            {"DevWebServerBaseUrl", webUrl},           {"TestWebServerBaseUrl", webUrl},
            {"ProdWebServerBaseUrl", webUrl},          {"CorvaneServiceUrl", maker},
            {"CorvaneJwtServiceUrl", maker},           {"CorvanePrivacyPortalUrl", maker + "portal"},
            {"CorvaneInternalServiceUrl", maker},      {"FacebookGraphUrl", webUrl},
            {"LogCollectionBaseUrl", webUrl},          {"SandboxHost", "127.0.0.1"},
            {"SandboxWebApiPort", servers.GamePort()}, {"SandboxMakerApiPort", servers.MakerPort()},
            {"SandboxGameServerPort", game->Port()},
        };
        // Written before "ready", so the file is complete by the time `Start` returns in the
        // parent.
        Platform::WriteFileAtomically(settingsFile, settings.ToString());
        WriteLine(answers, "ready");

        for (;;) {
            game->Poll();
            pollfd asked{.fd = commands, .events = POLLIN, .revents = 0};
            // Waits at most 5 ms for a command, so the tables keep moving while nobody asks. A
            // timeout or an interrupted wait goes straight back to the game's poll.
            if (poll(&asked, 1, PollMilliseconds) <= 0)
                continue;
            // The benchmark went: so do the servers.
            if (asked.revents & (POLLHUP | POLLERR) && !(asked.revents & POLLIN))
                break;
            const std::string command = ReadLine(commands);
            // An empty line ends the servers just as a closed pipe does, so `Ask` must not be
            // given an empty command.
            if (command.empty())
                break;
            WriteLine(answers, Answer(*game, command));
        }
        game->Stop();
        servers.Stop();
        std::filesystem::remove(settingsFile);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sandbox: %s\n", error.what());
        std::_Exit(1);
    }
    std::_Exit(0);
}

} // namespace

void SandboxChild::Start()
{
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0)
        throw std::runtime_error("no pipes for the sandbox");
    // Built before the fork, so both processes hold the same path; the benchmark's process id
    // keeps runs side by side apart.
    const std::string settings =
        (std::filesystem::temp_directory_path() / ("quadrel-bench-sandbox-" + std::to_string(getpid()) + ".json"))
            .string();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("the sandbox could not be forked");
    if (child == 0) {
        // Ends with the benchmark, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Under `taskset` only the game is pinned to its core: the servers keep every core.
        cpu_set_t everyCore;
        CPU_ZERO(&everyCore);
        for (int core = 0; core < CPU_SETSIZE; ++core)
            CPU_SET(core, &everyCore);
        sched_setaffinity(0, sizeof everyCore, &everyCore);
        // If the child kept its copy of this write end, it would never see the benchmark hang up.
        close(toChild[1]);
        close(fromChild[0]);
        Serve(toChild[0], fromChild[1], settings);
    }
    close(toChild[0]);
    // Without this, a child that died before "ready" would leave the read below waiting forever;
    // now it gets an end of file, and `Start` throws.
    close(fromChild[1]);
    Parent() = {.ToChild = toChild[1], .FromChild = fromChild[0], .Settings = settings};
    if (ReadLine(Parent().FromChild) != "ready")
        throw std::runtime_error("the sandbox did not start");
}

std::string SandboxChild::SettingsFile()
{
    return Parent().Settings;
}

// Blocks until the answer comes, with no time limit. Question and answer are paired only by their
// order, so calls must not overlap. An empty answer means the servers have gone.
std::string SandboxChild::Ask(const std::string& command)
{
    WriteLine(Parent().ToChild, command);
    return ReadLine(Parent().FromChild);
}

} // namespace Bench
