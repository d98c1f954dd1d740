/*
 * Writes the server's settings, starts the program and polls for its port file, so a constructed
 * object is either listening with a port above it or still holds port 0. The log and the stop go
 * through the same folder and child process. Settings that can't be written leave no process at
 * all.
 */
#include "tests/net/e2e/DevServerProcess.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>
#include <vector>

#include "engine/storage/TextFile.h"
#include "tests/net/e2e/RunLogs.h"

namespace net_test {

DevServerProcess::DevServerProcess(std::filesystem::path folder, const std::string& identityKey,
                                   engine::DateTime clock)
    : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    const nlohmann::json settings = {
        {"Host", "127.0.0.1"},
        {"Port", 0},
        {"DataFolder", DataFolder().string()},
        {"ActivityTaskTable", std::string(BRIM_CONTENT_DIR) + "/GData/ActivityTaskDataGroup.json"},
        {"Content", BRIM_CONTENT_DIR},
        {"IdentityKey", identityKey}};
    if (!engine::TextFile::WriteText(folder_ / "devserver.json", settings.dump(2), 0600))
        return;
    // A port file left by an earlier server in this folder would be read at once as the new one's
    // port.
    std::filesystem::remove(folder_ / "port");
    process_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{BRIM_DEVSERVER_PATH, "--settings", (folder_ / "devserver.json").string(),
                                 "--port-file", (folder_ / "port").string(), "--clock", clock.ToIsoString()},
        std::vector<std::pair<std::string, std::string>>{}, folder_ / "devserver.log");
    // The steady clock keeps the 60 second limit apart from the test's own clock.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end && process_->Running()) {
        const std::string text = Slurp(folder_ / "port");
        // The closing newline marks a complete number: "43" keeps the loop waiting, "4312\n" gives
        // 4312.
        if (!text.empty() && text.back() == '\n') {
            port_ = std::stoi(text);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

DevServerProcess::~DevServerProcess() {
    Stop();
}

std::string DevServerProcess::Log() const {
    return Slurp(folder_ / "devserver.log");
}

int DevServerProcess::Stop() {
    // -1 when no process was ever created.
    return process_ ? process_->Stop() : -1;
}

}  // namespace net_test
