/*
 * Plays a script from a hook at the end of each frame, which first settles the frame that ended
 * (screenshots, the current wait, the expectations) and then queues input for the next one.
 * Commands due at a frame wait in a heap, at-song commands in a list sorted by time. Both go
 * through Press, which injects plainly or, while songStamp_ is set, with a time stamp that lets
 * the events be taken back. A wait that holds replaces the contents of both with the next step's
 * commands. What went wrong on the way is only recorded, and ExitCode turns it into the process's
 * result.
 */
#include "engine/run/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/events/EventSystem.h"
#include "engine/ui/TextInput.h"

namespace engine {
namespace {

// For the heap: true when `a` comes after `b`.
struct Later {
    template <typename Due>
    bool operator()(const Due& a, const Due& b) const {
        // The standard heap functions keep the largest element in front, so this reversed order
        // puts the earliest frame there. At equal frames the lower index comes first, so lines due
        // together play in script order.
        return a.frame != b.frame ? a.frame > b.frame : a.command > b.command;
    }
};

std::optional<double> Number(std::string_view text) {
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "0.02" passes, while "0.02s", an empty text or a leading
    // space gives nothing, and Holds then compares the texts themselves.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

ScriptRunner::ScriptRunner(InputScript script, ScriptProbes probes)
    : script_(std::move(script)), probes_(std::move(probes)) {}

ScriptRunner::~ScriptRunner() {
    // The id stays -1 until Install, so a runner that was never installed has no hook to remove.
    if (hookId_ >= 0)
        engine::FrameHooks::Remove(hookId_);
}

engine::Vector2 ScriptRunner::ScreenPosition(engine::Vector2 layoutPosition) {
    const float width = static_cast<float>(engine::Platform::ScreenWidth());
    const float height = static_cast<float>(engine::Platform::ScreenHeight());
    // On a 1280 x 720 screen the layout point (960, 270) becomes x = 960 * 1280 / 1920 = 640 and y
    // = 720 - 270 * 720 / 1080 = 540, counted from the bottom.
    return {layoutPosition.x * width / LayoutWidth, height - layoutPosition.y * height / LayoutHeight};
}

void ScriptRunner::Install() {
    due_.clear();
    due_.reserve(script_.commands.size());
    offsets_.assign(script_.commands.size(), 0);
    stage_ = 0;
    ScheduleStage(0, 0);
    // Frame 1 is the next frame; at the end of each frame the one after it is queued.
    QueueFrame(1);
    hookId_ = engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [this] { EndOfFrame(); });
}

void ScriptRunner::ScheduleStage(int stage, long long offset) {
    // What the step before left queued is dropped with it.
    WithdrawSong(std::nullopt);
    // Cleared after the withdrawal, which still finds its commands through positions in this list.
    song_.clear();
    nextSong_ = 0;
    for (size_t i = 0; i < script_.commands.size(); ++i) {
        if (script_.commands[i].stage != stage)
            continue;
        // Kept for repeats, which count in the step's own frames. If the wait held at the end of
        // frame 120, a command at frame 1 is due at 121.
        offsets_[i] = offset;
        if (script_.commands[i].songAnchored)
            song_.push_back(i);
        else
            due_.push_back({offset + script_.commands[i].frame, i});
    }
    // QueueSong stops at the first command too far ahead, so the list has to be in time order; the
    // stable sort keeps script order at equal times.
    std::stable_sort(song_.begin(), song_.end(), [this](size_t a, size_t b) {
        return script_.commands[a].songTime < script_.commands[b].songTime;
    });
    std::make_heap(due_.begin(), due_.end(), Later{});
}

void ScriptRunner::EndOfFrame() {
    // The frame that just ended is the one queued last.
    const long long ended = queued_;
    // Comes before the wait is checked, so a picture due in this frame is taken even when the step
    // ends with it.
    TakeScreenshots();
    // At most one wait passes in a frame: two that already hold take two frames, and the step
    // between them gets its first frame queued.
    if (stage_ < static_cast<int>(script_.waits.size()) &&
        Holds(script_.waits[static_cast<size_t>(stage_)])) {
        engine::Log::Message("Script: " + script_.waits[static_cast<size_t>(stage_)].Describe() + " reached");
        ++stage_;
        // What was left of the step before is dropped; the next step's frame 1 is the next frame.
        due_.clear();
        // Has to run before QueueFrame, which empties the list of held presses that this looks at.
        AbandonHeldTaps();
        ScheduleStage(stage_, ended);
    }
    CheckExpectations();
    QueueFrame(ended + 1);
    QueueSong();
}

// A probe the game did not set counts as not holding, so a wait on it never passes and an
// expectation on it is never met.
bool ScriptRunner::Holds(const InputScript::Check& check) const {
    using Kind = InputScript::Check::Kind;
    switch (check.kind) {
        case Kind::Scene:
            return engine::SceneManager::ActiveSceneName() == check.name;
        case Kind::Screen:
            return probes_.screenShown && probes_.screenShown(check.name);
        case Kind::Popup:
            return probes_.popupShown && probes_.popupShown(check.name);
        case Kind::Development:
            return probes_.developmentHolds && probes_.developmentHolds(check.name);
        case Kind::Preference: {
            if (!probes_.preference)
                return false;
            const std::optional<std::string> stored = probes_.preference(check.name);
            if (!stored)
                return false;
            const std::optional<double> expected = Number(check.value);
            const std::optional<double> actual = Number(*stored);
            // When both sides are numbers, "1" and "1.0" match; otherwise the texts must be
            // identical.
            if (expected && actual)
                return std::fabs(*expected - *actual) <= 1e-4;
            return *stored == check.value;
        }
    }
    return false;
}

void ScriptRunner::CheckExpectations() {
    // Expectations wait until the last wait-line has passed. With nothing expected, the run is not
    // ended from here.
    if (sceneReached_ || !Expecting() || stage_ < static_cast<int>(script_.waits.size()))
        return;
    if (script_.expectScene && engine::SceneManager::ActiveSceneName() != *script_.expectScene)
        return;
    // The last step's screenshots are taken before the run ends.
    const bool shotsLeft = !shots_.empty() || std::any_of(due_.begin(), due_.end(), [this](const Due& due) {
        // An at-song screenshot still waiting in song_ is not counted, since its song time may
        // never come.
        return script_.commands[due.command].kind == InputScript::Command::Kind::Screenshot;
    });
    if (shotsLeft)
        return;
    for (const InputScript::Check& check : script_.expectations) {
        if (!Holds(check))
            return;
    }
    // Set before quitting, so frames that still run until the loop stops neither log nor ask
    // again.
    sceneReached_ = true;
    if (script_.expectScene)
        engine::Log::Message("Script: scene " + *script_.expectScene + " reached");
    for (const InputScript::Check& check : script_.expectations)
        engine::Log::Message("Script: " + check.Describe() + " reached");
    engine::Platform::Quit();
}

void ScriptRunner::TakeScreenshots() {
    for (size_t index : shots_) {
        const std::string& file = script_.commands[index].text;
        // Without a screenshot function the line counts as failed. The run goes on either way, and
        // ExitCode reports the failure.
        if (screenshot_ && screenshot_(file)) {
            engine::Log::Message("Script: screenshot " + file + " written");
        } else {
            engine::Log::Error("Script: screenshot " + file + " could not be written");
            ++failedShots_;
        }
        CheckLayout(file);
    }
    shots_.clear();
}

void ScriptRunner::CheckLayout(const std::string& when) {
    if (!probes_.layoutFaults)
        return;
    for (std::string& fault : probes_.layoutFaults()) {
        // Faults are told apart by their text, so one that stays on screen over several
        // screenshots is logged and kept once.
        if (std::find(layoutFaults_.begin(), layoutFaults_.end(), fault) != layoutFaults_.end())
            continue;
        engine::Log::Error("Script: at " + when + ": " + fault);
        layoutFaults_.push_back(std::move(fault));
    }
}

void ScriptRunner::Press(size_t index) {
    const InputScript::Command& command = script_.commands[index];
    const engine::Vector2 position = ScreenPosition(command.position);
    using Kind = InputScript::Command::Kind;
    switch (command.kind) {
        case Kind::Tap:
            Inject(engine::InputEvent::MouseMove(position));
            // The move goes first so that the pointer is already at the spot when the button goes
            // down. Tap and Key are the kinds remembered for an automatic release; fingers and the
            // mouse kinds stay down until the script lifts them.
            Inject(engine::InputEvent::MouseButtonDown(0, position));
            if (songStamp_)
                songPressed_.push_back({index, *songStamp_});
            else
                pressed_.push_back(index);
            break;
        case Kind::Key:
            Inject(engine::InputEvent::KeyDown(command.key));
            if (songStamp_)
                songPressed_.push_back({index, *songStamp_});
            else
                pressed_.push_back(index);
            break;
        case Kind::Type:
            // Taken by the focused input field in the next frame; never logged.
            engine::ui::TextInput::Inject(command.text);
            break;
        case Kind::FingerDown:
            Inject(engine::InputEvent::TouchBegan(command.finger, position));
            break;
        case Kind::FingerMove:
            Inject(engine::InputEvent::TouchMoved(command.finger, position));
            break;
        case Kind::FingerUp:
            Inject(engine::InputEvent::TouchEnded(command.finger, position));
            break;
        case Kind::MouseDown:
            Inject(engine::InputEvent::MouseMove(position));
            Inject(engine::InputEvent::MouseButtonDown(0, position));
            break;
        case Kind::MouseMove:
            Inject(engine::InputEvent::MouseMove(position));
            break;
        case Kind::MouseUp:
            Inject(engine::InputEvent::MouseMove(position));
            Inject(engine::InputEvent::MouseButtonUp(0, position));
            break;
        case Kind::Wheel:
            Inject(engine::InputEvent::MouseWheel(position, {0.0f, command.notches}));
            break;
        case Kind::Screenshot:
            // Just noted here: the picture is taken by TakeScreenshots at the end of the frame
            // being queued.
            shots_.push_back(index);
            break;
        case Kind::Development:
            // A hook that is not set refuses every command. The flag outranks all other results in
            // ExitCode, even expectations that held.
            if (!probes_.development || !probes_.development(command.text)) {
                engine::Log::Error("Script: the development command \"" + command.text + "\" was refused");
                developmentRefused_ = true;
                engine::Platform::Quit();
            }
            break;
    }
}

void ScriptRunner::Inject(const engine::InputEvent& event) {
    // The returned ids are collected because WithdrawSong needs them to take the events back.
    if (songStamp_)
        songEvents_.push_back(engine::Input::InjectAt(event, *songStamp_));
    else
        engine::Input::Inject(event);
}

void ScriptRunner::Release(size_t index) {
    const InputScript::Command& command = script_.commands[index];
    if (command.kind == InputScript::Command::Kind::Tap) {
        // The position is worked out again from the current screen size, so after a resize the
        // button lifts at the same layout point.
        engine::Input::Inject(engine::InputEvent::MouseButtonUp(0, ScreenPosition(command.position)));
    } else if (command.kind == InputScript::Command::Kind::Key) {
        engine::Input::InjectKeyUp(command.key);
    }
}

void ScriptRunner::AbandonHeldTaps() {
    // A tap pressed in the frame that ended still lifts in the next, but that release clicks nothing
    // on what the wait brought up.
    const bool held = std::any_of(pressed_.begin(), pressed_.end(), [this](size_t index) {
        return script_.commands[index].kind == InputScript::Command::Kind::Tap;
    });
    // The button-up itself is still sent by the next QueueFrame, as pressed_ is left untouched
    // here.
    if (held && engine::EventSystem::Current() != nullptr)
        engine::EventSystem::Current()->CancelPress(engine::ui::PointerEventData::MousePointerId);
}

void ScriptRunner::QueueFrame(long long frame) {
    queued_ = frame;
    // Releases go in before new presses; with a tap in every frame, the other order would lift the
    // new press instead of the old one. The list is then emptied, because Press fills it again
    // below.
    for (size_t index : pressed_)
        Release(index);
    pressed_.clear();
    while (!due_.empty() && due_.front().frame <= frame) {
        std::pop_heap(due_.begin(), due_.end(), Later{});
        const Due next = due_.back();
        due_.pop_back();
        Press(next.command);
        const InputScript::Command& command = script_.commands[next.command];
        const long long offset = offsets_[next.command];
        // A repeat keeps a single heap entry. With offset 120 and "every 10 from 5", the action
        // due at 125 asks for the one after step frame 5, gets 15 and goes back in at 135.
        if (std::optional<long long> after = command.NextAfter(next.frame - offset)) {
            due_.push_back({offset + *after, next.command});
            std::push_heap(due_.begin(), due_.end(), Later{});
        }
    }
}

void ScriptRunner::QueueSong() {
    // A tap or key whose press came in the frame that just ended lifts in the next.
    const double now = engine::Time::RealtimeSinceStartup();
    // Runs before the early returns below, so a press that has arrived is released even when the
    // play has stopped.
    std::erase_if(songPressed_, [this, now](const SongPress& press) {
        if (press.stamp > now)
            return false;
        Release(press.command);
        return true;
    });
    // Events whose stamp has passed can no longer be taken back, so they are forgotten here.
    std::erase_if(songQueued_, [now](const SongQueued& queued) { return queued.stamp <= now; });
    if (nextSong_ >= song_.size() && songQueued_.empty())
        return;
    std::optional<SongReading> clock = songClock_ ? songClock_() : std::nullopt;
    // A rate of zero or less, or one that is not a number, is treated as no clock; the rate is a
    // divisor below.
    if (clock && !(clock->rate > 0.0))
        clock.reset();
    // Comes before the loop because it may move nextSong_ back to commands that need a new stamp.
    WithdrawSong(clock);
    if (!clock)
        return;
    // Real seconds turned into song seconds: after a frame of 0.016 s the reach is 0.282 at rate 1
    // and 0.564 at rate 2.
    const double ahead = (SongLookAhead + 2.0 * engine::Time::UncappedDeltaTime()) * clock->rate;
    while (nextSong_ < song_.size()) {
        const double songTime = script_.commands[song_[nextSong_]].songTime;
        if (songTime > clock->songTime + ahead)
            break;
        // A time the clock has passed already comes at once.
        const size_t position = nextSong_++;
        // A screenshot has no events to take back: one already taken stays taken when the clock
        // comes over its time again after a pause or a jump.
        if (script_.commands[song_[position]].kind == InputScript::Command::Kind::Screenshot) {
            if (std::find(songShotsTaken_.begin(), songShotsTaken_.end(), song_[position]) !=
                songShotsTaken_.end())
                continue;
            songShotsTaken_.push_back(song_[position]);
        }
        // With the clock at song time 10.0 and backend time 50.0, at rate 2, a command at 10.4 is
        // stamped 50.2. If it is already 50.3, it is stamped 50.3.
        songStamp_ = std::max(clock->realtime + (songTime - clock->songTime) / clock->rate, now);
        songEvents_.clear();
        Press(song_[position]);
        // Events stamped with the present moment count as arrived, so only later ones are kept for
        // withdrawal.
        if (!songEvents_.empty() && *songStamp_ > now)
            songQueued_.push_back({position, *songStamp_, std::move(songEvents_)});
        songEvents_.clear();
        // Left set, it would make Press and Inject treat the next frame's ordinary input as
        // at-song input.
        songStamp_.reset();
    }
}

void ScriptRunner::WithdrawSong(const std::optional<SongReading>& clock) {
    const double now = engine::Time::RealtimeSinceStartup();
    // Stamps follow song times, so what has not arrived is the last of what was queued: from the
    // first one the clock no longer puts where it was stamped, all are taken back.
    auto from = std::find_if(songQueued_.begin(), songQueued_.end(), [&](const SongQueued& queued) {
        if (!clock)
            return true;
        const double songTime = script_.commands[song_[queued.position]].songTime;
        const double stamp = std::max(clock->realtime + (songTime - clock->songTime) / clock->rate, now);
        // A stamp of 50.2 that now comes out at 50.2004 stays; at 50.205 this command and all
        // queued after it are taken back.
        return std::fabs(stamp - queued.stamp) > SongRestampTolerance;
    });
    if (from == songQueued_.end())
        return;
    // Moves the list back to the first withdrawn command, so QueueSong presses it again once a
    // clock allows.
    nextSong_ = from->position;
    for (auto it = from; it != songQueued_.end(); ++it) {
        for (long long event : it->events)
            engine::Input::Withdraw(event);
        const size_t command = song_[it->position];
        // The press will never arrive, so its release is dropped too; otherwise a key or button
        // would come up without having gone down.
        std::erase_if(songPressed_, [command](const SongPress& press) { return press.command == command; });
    }
    songQueued_.erase(from, songQueued_.end());
}

// The first failure found decides the code: a refused command, then a failed screenshot, then
// faults on screen, and last the waits and expectations. A run that met its expectations can
// therefore still fail.
int ScriptRunner::ExitCode() {
    if (developmentRefused_)
        return SceneNotReached;
    if (failedShots_ > 0)
        return ScreenshotFailed;
    // Looks at the final screens as well, so layout faults count even in a script without
    // screenshots.
    CheckLayout("the end");
    std::vector<std::string> faults =
        probes_.contentFaults ? probes_.contentFaults() : std::vector<std::string>{};
    faults.insert(faults.end(), layoutFaults_.begin(), layoutFaults_.end());
    for (const std::string& fault : faults)
        engine::Log::Error("Script: shown to the player: " + fault);
    if (!faults.empty())
        return ContentFault;
    // A script that expects nothing succeeds once its waits have passed, or at once if it has
    // none, however the run ended.
    if (!Expecting() && stage_ >= static_cast<int>(script_.waits.size()))
        return Succeeded;
    if (sceneReached_)
        return Succeeded;
    if (stage_ < static_cast<int>(script_.waits.size()))
        engine::Log::Error("Script: " + script_.waits[static_cast<size_t>(stage_)].Describe() +
                           " was not reached");
    if (script_.expectScene)
        engine::Log::Error("Script: scene " + *script_.expectScene + " was not reached");
    // Checked afresh at the end, so the log names the expectations that do not hold now.
    for (const InputScript::Check& check : script_.expectations) {
        if (!Holds(check))
            engine::Log::Error("Script: " + check.Describe() + " was not reached");
    }
    return SceneNotReached;
}

}  // namespace engine
