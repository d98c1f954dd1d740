// The development game server: brim_devserver --settings FILE [--port N] [--port-file FILE] [--data DIR]
// [--clock TIME]
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/manager/TableManager.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextFile.h"
#include "engine/text/DateTime.h"
#include "engine/text/ProgramClock.h"
#include "missions/achievements/PlayerMissionManager.h"
#include "tools/devserver/DevGameServer.h"
#include "tools/devserver/DevGameTables.h"
#include "tools/devserver/DevRequestHandler.h"
#include "tools/devserver/DevServerSettings.h"
#include "tools/devserver/DevServerSetup.h"
#include "tools/devserver/IslandLayouts.h"
#include "tools/devserver/UserStore.h"

namespace {

constexpr const char* Usage =
    "usage: brim_devserver --settings FILE [--port N] [--port-file FILE] [--data DIR] [--clock TIME]\n"
    "  --settings FILE   the server's settings (host, port, data folder, identity key)\n"
    "  --port N          listen on this port instead (0: any free port)\n"
    "  --port-file FILE  write the port listened on into FILE once the server takes calls\n"
    "  --data DIR        keep the users' states in DIR instead\n"
    "  --clock TIME      the server's clock starts at TIME (UTC, as 2026-03-02T06:00:00Z) and runs on\n";

// Returns the exit code, so main can end with it in one statement; every failure of this program
// ends with 2.
int Fail(const std::string& message) {
    std::cerr << "brim_devserver: " << message << "\n" << Usage;
    return 2;
}

}  // namespace

// Options are read first, then the settings, the rules and their content, the store and handler,
// and last the listening server. Anything that fails on the way ends the program before it waits
// for a signal. Help and an ordinary stop return 0.
int main(int argc, char** argv) {
    std::string settingsFile;
    std::string portFile;
    std::string dataFolder;
    std::optional<int> port;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool hasValue = i + 1 < argc;
        // Help is looked for before the value check because it takes no value.
        if (argument == "--help" || argument == "-h") {
            std::cout << Usage;
            return 0;
        }
        // Every option below takes a value, so one check here keeps the argv[++i] that follows
        // within range.
        if (!hasValue)
            return Fail(std::string(argument) + " needs a value");
        const std::string_view value = argv[++i];
        if (argument == "--settings") {
            settingsFile = value;
        } else if (argument == "--port-file") {
            portFile = value;
        } else if (argument == "--data") {
            dataFolder = value;
        } else if (argument == "--clock") {
            const std::optional<engine::DateTime> start = engine::DateTime::Parse(value);
            // A time that parses but is not marked as UTC is refused as well, so local times
            // cannot slip in.
            if (!start || start->Kind() != engine::DateTimeKind::Utc)
                return Fail("--clock needs a UTC time, as 2026-03-02T06:00:00Z");
            // The clock is set while the options are still being read, before the store and the
            // handler exist, so times they take from it already follow the chosen start.
            engine::ProgramClock::StartAt(*start);
            std::cerr << "brim_devserver: the clock starts at " << start->ToIsoString() << "\n";
        } else if (argument == "--port") {
            int number = -1;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            // from_chars stops at the first character that is no digit, so "80x" parses as 80 but
            // leaves the end pointer short and is refused. An empty value sets the error, and
            // 70000 fails the range.
            if (error != std::errc() || end != value.data() + value.size() || number < 0 || number > 65535)
                return Fail("--port needs a number from 0 to 65535");
            port = number;
        } else {
            return Fail("unknown argument " + std::string(argument));
        }
    }
    if (settingsFile.empty())
        return Fail("--settings is required");
    std::string error;
    std::optional<DevServerSettings> settings = DevServerSettings::Load(settingsFile, &error);
    if (!settings)
        return Fail(error);
    struct stat info {};
    // The mask picks the rights of group and others: 0640 leaves 040 and warns, 0600 leaves 0. It
    // is a warning only, and the server still starts.
    if (::stat(settingsFile.c_str(), &info) == 0 && (info.st_mode & 077) != 0)
        std::cerr << "brim_devserver: the settings file holds the identity key and can be read by others; "
                     "chmod 600 it\n";
    // Options are laid over the loaded settings here, so they win wherever they stand on the
    // command line.
    if (port)
        settings->port = *port;
    if (!dataFolder.empty())
        settings->dataFolder = dataFolder;

    // SIGINT and SIGTERM end the server; they are waited for here rather than handled.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // The block must come before any thread is started, because new threads inherit the mask. A
    // thread without it could take the signal, whose default action ends the process before
    // Shutdown runs.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The game's rules in every slot they reach; an empty one is no server to play against.
    if (const std::vector<std::string> standIns = DevServerSetup::Register(); !standIns.empty()) {
        std::string names;
        for (const std::string& name : standIns)
            names += (names.empty() ? "" : ", ") + name;
        return Fail("these slots of the rules are empty: " + names);
    }
    // The rules check prices, amounts and ids against the game's data tables, song catalogue and island
    // layouts.
    if (settings->content) {
        // The root is set before the tables are loaded. Tables that fail to load do not stop the
        // server, and the island layouts are loaded in either case.
        engine::Resources::SetRoot(*settings->content);
        if (std::string tables; !DevGameTables::Load(&tables))
            std::cerr << "brim_devserver: " << settings->content->string() << ": " << tables
                      << "; the calls that need them are refused\n";
        else
            // A mission whose counter a rule raises to its target is marked claimable there and then.
            PlayerMissionManager::StartWorkers(false);
        IslandLayouts::Load(*settings->content);
    }

    // Declared before the handler and the server, so it is destroyed after both.
    UserStore store(settings->dataFolder);
    // Host and port are copied out now because the settings are moved into the handler two lines
    // below.
    const std::string host = settings->host;
    const int wanted = settings->port;
    DevRequestHandler handler(std::move(*settings), store);
    // Each line is flushed at once, so the log is current even if the process is ended abruptly.
    handler.SetCallLog([](const std::string& line) { std::cerr << "brim_devserver: " << line << std::endl; });
    // The stored states are brought up to these rules before anything is served.
    if (TableManager::IsInit())
        for (const std::string& user : handler.MendStoredStates())
            std::cerr << "brim_devserver: the stored state of user " << user
                      << " was brought up to date (task missions, player missions)\n";
    DevGameServer server(handler);
    // The result is the port really listened on, which differs from the wanted one when that is 0;
    // a result of 0 means the start failed.
    const int listening = server.Start(host, wanted, &error);
    if (listening == 0)
        return Fail(error);
    // The file is written only once the port is known and the server has started, so a program
    // waiting for it can connect right away. The server is already running if the write fails,
    // hence the shutdown before returning.
    if (!portFile.empty()) {
        const engine::FileWriteResult written =
            engine::TextFile::WriteText(portFile, std::to_string(listening) + "\n");
        if (!written) {
            server.Shutdown();
            return Fail("the port file could not be written: " + written.error);
        }
    }
    std::cerr << "brim_devserver: listening on " << host << ":" << listening << "\n";
    int received = 0;
    // sigwait returns 0 once one of the two signals has arrived and an error number otherwise, so
    // the empty loop simply waits again after an error.
    while (sigwait(&stopSignals, &received) != 0) {
    }
    std::cerr << "brim_devserver: stopping\n";
    server.Shutdown();
    return 0;
}
