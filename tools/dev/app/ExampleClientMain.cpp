// The example service clients as a command-line tool:
// brim_exampleclient [--settings FILE] [--server URL] [--port N] [--wait SECONDS] OPERATION...
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "account/identity/IdentityToken.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessBackend.h"
#include "net/rpc/ChannelProvider.h"
#include "tools/dev/examples/ClientExample.h"
#include "tools/dev/examples/ClientExample_Adventure.h"
#include "tools/dev/examples/ExampleSettings.h"

namespace {

constexpr const char* Usage =
    "usage: brim_exampleclient [--settings FILE] [--server URL] [--port N] [--wait SECONDS] OPERATION...\n"
    "  Sends each operation's call to the server (default: the development server, http://127.0.0.1:50051)\n"
    "  and prints the line its reply gives. The user id and the identity token come from the settings\n"
    "  file (JSON, readable by its owner only) or the environment (BRIM_EXAMPLE_USER_ID,\n"
    "  BRIM_EXAMPLE_ID_TOKEN, BRIM_EXAMPLE_REQUEST_TOKEN, BRIM_EXAMPLE_SERVER_URL, BRIM_EXAMPLE_PORT),\n"
    "  never from the command line; a settings file with the development signing key (\"IdentityKey\")\n"
    "  and no token signs one for its user. Exits 1 when a call fails or gets no reply.\n"
    "  --wait SECONDS  how long to wait for the replies (default 30)\n"
    "  Operations: DoAreaExplore CheckExploreFinish FinishExplore SkipExplore FinishExplore_Song\n"
    "    ExpGemAddExp SetupEquipage StartFestival DoFestival CheckFestivalEnd DoHuntArea\n"
    "    CheckHuntAreaFInish FinishHuntArea SkipHuntArea FinishHuntArea_Song DoMissionPoint\n"
    "    CheckMissionPointFInish FinishMissionPoint SkipMissionPoint FinishMissionPoint_Song\n"
    "    FetchAllSaveDataAsync SetPlayerNickName TestItemDatas DoBuildingUpgrade CheckUpgradeFinish\n"
    "    FinishUpgrade SellItem=COUNT SellEquipage MakeItem RewardMakeItem MakeEquipage RewardMakeEquipage\n"
    "    FinishMake GemSkipMake TicketSkipMake ReinforceEquipage\n";

// Returns the exit code so that main can report and leave in one statement. 2 stands for bad
// arguments or settings, apart from 1 for calls that failed or went unanswered.
int Fail(const std::string& message) {
    std::cerr << "brim_exampleclient: " << message << "\n" << Usage;
    return 2;
}

using Operation = std::function<void(ClientExample_Adventure&, Example::ClientExample&, int)>;

// The table from an operation's name on the command line to the call it makes. It is built once
// and not changed afterwards, which main relies on when it keeps pointers to the entries. The
// transparent std::less<> lets find take a string_view without making a string first.
const std::map<std::string, Operation, std::less<>>& Operations() {
    using A = ClientExample_Adventure;
    using E = Example::ClientExample;
    // These two wrap a member function without parameters of either client into the common
    // signature and drop the count. Only SellItem uses it, so "MakeItem=3" runs MakeItem once, as
    // "MakeItem" does.
    auto adventure = [](void (A::*call)()) -> Operation { return [call](A& a, E&, int) { (a.*call)(); }; };
    auto example = [](void (E::*call)()) -> Operation { return [call](A&, E& e, int) { (e.*call)(); }; };
    // The keys are matched exactly, including odd capitals such as CheckHuntAreaFInish, and the
    // usage text lists them a second time. A new operation belongs in both places.
    static const std::map<std::string, Operation, std::less<>> operations = {
        {"DoAreaExplore", adventure(&A::DoAreaExplore)},
        {"CheckExploreFinish", adventure(&A::CheckExploreFinish)},
        {"FinishExplore", adventure(&A::FinishExplore)},
        {"SkipExplore", adventure(&A::SkipExplore)},
        {"FinishExplore_Song", adventure(&A::FinishExplore_Song)},
        {"ExpGemAddExp", adventure(&A::ExpGemAddExp)},
        {"SetupEquipage", adventure(&A::SetupEquipage)},
        {"StartFestival", adventure(&A::StartFestival)},
        {"DoFestival", adventure(&A::DoFestival)},
        {"CheckFestivalEnd", adventure(&A::CheckFestivalEnd)},
        {"DoHuntArea", adventure(&A::DoHuntArea)},
        {"CheckHuntAreaFInish", adventure(&A::CheckHuntAreaFInish)},
        {"FinishHuntArea", adventure(&A::FinishHuntArea)},
        {"SkipHuntArea", adventure(&A::SkipHuntArea)},
        {"FinishHuntArea_Song", adventure(&A::FinishHuntArea_Song)},
        {"DoMissionPoint", adventure(&A::DoMissionPoint)},
        {"CheckMissionPointFInish", adventure(&A::CheckMissionPointFInish)},
        {"FinishMissionPoint", adventure(&A::FinishMissionPoint)},
        {"SkipMissionPoint", adventure(&A::SkipMissionPoint)},
        {"FinishMissionPoint_Song", adventure(&A::FinishMissionPoint_Song)},
        {"FetchAllSaveDataAsync", example(&E::FetchAllSaveDataAsync)},
        {"SetPlayerNickName", example(&E::SetPlayerNickName)},
        {"TestItemDatas", example(&E::TestItemDatas)},
        {"DoBuildingUpgrade", example(&E::DoBuildingUpgrade)},
        {"CheckUpgradeFinish", example(&E::CheckUpgradeFinish)},
        {"FinishUpgrade", example(&E::FinishUpgrade)},
        {"SellItem", [](A&, E& e, int count) { e.SellItem(count); }},
        {"SellEquipage", example(&E::SellEquipage)},
        {"MakeItem", example(&E::MakeItem)},
        {"RewardMakeItem", example(&E::RewardMakeItem)},
        {"MakeEquipage", example(&E::MakeEquipage)},
        {"RewardMakeEquipage", example(&E::RewardMakeEquipage)},
        {"FinishMake", example(&E::FinishMake)},
        {"GemSkipMake", example(&E::GemSkipMake)},
        {"TicketSkipMake", example(&E::TicketSkipMake)},
        {"ReinforceEquipage", example(&E::ReinforceEquipage)},
    };
    return operations;
}

bool ParseWhole(std::string_view text, int& value) {
    // Ten characters are enough for the largest int, 2147483647. A ten-digit number beyond it,
    // such as 9999999999, makes stoi throw, which the catch turns into a refusal.
    if (text.empty() || text.size() > 10)
        return false;
    try {
        size_t used = 0;
        value = std::stoi(std::string(text), &used);
        // stoi stops quietly at the first character that is no digit, so "12x" would pass as 12
        // without this test. value is already overwritten by then and must not be used after a
        // false result.
        return used == text.size();
    } catch (...) {
        return false;
    }
}

}  // namespace

// Works in stages whose order matters: the whole command line is parsed first, then the settings
// are gathered, then the engine starts and the calls go out. A mistake in any argument thus ends
// the run before anything is sent.
int main(int argc, char** argv) {
    ExampleSettings settings;
    std::string error;
    std::string settingsFile;
    std::string server;
    // Optional, so that a port given on the command line can be told from none; only a given one
    // replaces the settings' port later.
    std::optional<int> port;
    int waitSeconds = 30;
    // The operations asked for with their counts, in command-line order. They are only collected
    // here and run once the clients exist.
    std::vector<std::pair<const Operation*, int>> wanted;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--help" || argument == "-h") {
            std::cout << Usage;
            return 0;
        }
        if (argument == "--settings" || argument == "--server" || argument == "--port" ||
            argument == "--wait") {
            if (!hasValue)
                return Fail(std::string(argument) + " needs a value");
            const std::string_view value = argv[++i];
            // Stays 0 for the two text options. A port must lie in 1 to 65535 and a wait in 0 to
            // 3600 seconds, both ends included; a minus sign passes ParseWhole and is refused by
            // these limits.
            int number = 0;
            if (argument == "--settings")
                settingsFile = value;
            else if (argument == "--server")
                server = value;
            else if (!ParseWhole(value, number) || number < (argument == "--port" ? 1 : 0) ||
                     number > (argument == "--port" ? 65535 : 3600))
                return Fail(std::string(argument) + " is out of range");
            else if (argument == "--port")
                port = number;
            else
                waitSeconds = number;
            continue;
        }
        // "SellItem=3" splits at position 8 into the name "SellItem" and the count 3. Without an
        // equals sign find gives npos, and substr then returns the whole argument as the name.
        const size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const auto found = Operations().find(name);
        if (found == Operations().end())
            return Fail("unknown operation " + std::string(argument));
        // An operation without a count runs with 1. "SellItem=" is refused, since ParseWhole takes
        // no empty text.
        int count = 1;
        if (equals != std::string_view::npos && !ParseWhole(argument.substr(equals + 1), count))
            return Fail("the count of " + std::string(argument) + " is no whole number");
        wanted.emplace_back(&found->second, count);
    }
    if (wanted.empty())
        return Fail("no operation given");
    if (!settingsFile.empty() && !settings.ReadFile(settingsFile, &error))
        return Fail(error);
    // Read after the file and into the same settings object, and read even when no file was named.
    if (!settings.ReadEnvironment(&error))
        return Fail(error);
    // A token is signed only when neither source supplied one and there is a key; a given token is
    // never replaced. Without both the run goes on with an empty token.
    if (settings.IdToken.empty() && !settings.IdentityKey.empty()) {
        if (settings.IdentityKey.size() < IdentityToken::MinKeyLength)
            return Fail("the IdentityKey of the settings is shorter than " +
                        std::to_string(IdentityToken::MinKeyLength) + " characters");
        IdentityToken::Claims claims;
        claims.userId = settings.UserId;
        claims.provider = "development";
        // The time is read once and the expiry derived from it, so the token's span is exactly
        // 3600 whatever the clock does in between.
        claims.issuedAt = IdentityToken::Now();
        claims.expiresAt = claims.issuedAt + 3600;
        settings.IdToken = IdentityToken::Issue(claims, settings.IdentityKey);
    }
    // Applied after the file and the environment, so that the command line has the last word.
    if (!server.empty())
        settings.ServerUrl = server;
    if (port)
        settings.Port = *port;

    engine::Engine engine;
    // The headless backend lets the tool run without a window. A failed start returns 1 without
    // the usage, as the command line was not at fault.
    if (!engine.Init(std::make_unique<engine::HeadlessBackend>()))
        return 1;
    net::RpcConfig::OnRuntimeInitialize();
    // The replies' lines on standard output; warnings and errors stay on standard error.
    engine::Log::SetEchoToStderr(false);
    // Splits the log by level: plain messages, which carry the replies, go to standard output and
    // the other levels to standard error. Echoing was switched off just before, or each line would
    // also appear on standard error through the log itself. Flushing after each line makes replies
    // visible at once when the output goes into a pipe.
    const int sink = engine::Log::AddSink([](const engine::LogEntry& entry) {
        std::FILE* stream = entry.level == engine::LogLevel::Message ? stdout : stderr;
        std::fprintf(stream, "%s\n", entry.text.c_str());
        std::fflush(stream);
    });
    engine::GameObject& object = engine::GameObject::Create("ClientExample");
    auto& adventure = object.AddComponent<ClientExample_Adventure>();
    auto& example = object.AddComponent<Example::ClientExample>();
    // Both clients get the same server and identity, as operations of either may be asked for in
    // one run. The fields have to be filled before the first frame, in which the clients are made.
    adventure.ServerUrl = example.ServerUrl = settings.ServerUrl;
    adventure.Port = example.Port = settings.Port;
    adventure.UserId = example.UserId = settings.UserId;
    adventure.IdToken = example.IdToken = settings.IdToken;
    example.RequestToken = settings.RequestToken;
    example.NickName = settings.NickName;
    example.TargetEquipageId = settings.TargetEquipageId;
    example.TargetItemId = settings.TargetItemId;
    engine.RunFrame();  // the components start: their clients are made

    // The calls start one after another without waiting for replies in between, so an operation
    // must not count on an earlier one having been answered.
    for (const auto& [operation, count] : wanted)
        (*operation)(adventure, example, count);
    // The time allowed begins after the last call was started and covers all replies together. The
    // steady clock keeps it from shifting when the system time is changed.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(waitSeconds);
    // Frames keep running so that replies can be taken in, and the loop ends as soon as nothing is
    // pending. With --wait 0 the deadline has already passed, so no frame runs and any call still
    // pending counts as unanswered.
    while (adventure.Pending() + example.Pending() > 0 && std::chrono::steady_clock::now() < end) {
        engine.RunFrame();
        // Without this pause the loop would keep a processor core busy while it waits.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Both sums are taken before Shutdown, while the components still exist.
    const int left = adventure.Pending() + example.Pending();
    const int failed = adventure.Failed() + example.Failed();
    if (left > 0)
        std::cerr << "brim_exampleclient: " << left << " calls got no reply in " << waitSeconds << " s\n";
    if (failed > 0)
        std::cerr << "brim_exampleclient: " << failed << " calls failed\n";
    engine.Shutdown();
    // Removed after Shutdown, so that lines logged while the engine closes are still printed.
    engine::Log::RemoveSink(sink);
    return left > 0 || failed > 0 ? 1 : 0;
}
