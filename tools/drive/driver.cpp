/*
 * Turns a line of text into queued input, hook calls and frames of 1/60 s, and sums up the outcome
 * as JSON. Execute picks the command by its first word and checks its arguments, and the other
 * methods carry it out. The frames all go through Frame, which advances the wall clock, steps the
 * game and looks for a termination signal, so game time and clock stay together. What belongs to
 * this game rather than to the engine, such as dialogs, fixtures and boards, is reached through
 * the drive hooks. A finger left down by a drag is remembered in held_ between commands.
 */
#include "driver.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "app/drive_hooks.h"
#include "data/records/progress/level_records.h"
#include "engine/anim/alpha_group.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/ui_events.h"
#include "engine/log.h"
#include "engine/net/http_client.h"
#include "standins/deliveries.h"
#include "standins/stand_ins.h"

namespace larder {
namespace {

// The wait and measure commands turn seconds into frames with a plain 60, and kUntilFrames is 60 s
// of such frames, so a change of the step has to reach those places too.
constexpr double kStep = 1.0 / 60.0;
constexpr int kNetworkWaitMs = 4;
constexpr int kUntilFrames = 60 * 60;

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// The whole word must be a finite number. "1.5s" fails on the leftover letter, "inf" and "nan" on
// the finite test, and so does "1e99", which overflows a float to infinity.
std::optional<float> Number(const std::string& text) {
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A whole number from `lowest` to `highest`; anything else (a fraction, 1e12, a word) is none.
std::optional<int> Count(const std::string& text, int lowest, int highest) {
  char* end = nullptr;
  // strtoll sets errno on overflow but doesn't clear it on success, so an old ERANGE would
  // otherwise refuse a good number. The limits are ints, which makes the cast below exact.
  errno = 0;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != '\0' || errno == ERANGE || v < lowest || v > highest) return std::nullopt;
  return static_cast<int>(v);
}

volatile std::sig_atomic_t gTerminate = 0;

// Sets a flag and nothing more, since little else may be done inside a signal handler. Frame and
// main look at the flag later.
extern "C" void OnTerminate(int /*signal*/) { gTerminate = 1; }

// The second field of statm is the resident size in pages: 25600 pages of 4096 bytes make 100 MB.
// If the file can't be read the counts stay 0, and so does the result.
double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Takes its own copy, because sorting must not reorder the caller's list. The index is cut down,
// not rounded: for 60 values and p = 0.99 it is 0.99 * 59 = 58.41, so 58, the second largest. An
// empty list gives 0.
double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto i = static_cast<size_t>(
      std::clamp(p * static_cast<double>(values.size() - 1), 0.0, static_cast<double>(values.size() - 1)));
  return values[i];
}

}  // namespace

// The monkey has a generator of its own. Its seed is derived from the given one, so the same seed
// repeats the same choices, while the generator doesn't start from the very number that main also
// hands to the game.
Driver::Driver(std::unique_ptr<engine::Application> app, std::shared_ptr<engine::ManualWallClock> clock, uint32_t seed)
    : app_(std::move(app)), clock_(std::move(clock)), monkeyRandom_(seed ^ 0x9E3779B9u) {}

void Driver::EndOnTerminate() {
  // Without a restart of the interrupted read, a drive waiting for its next command sees the end of its input.
  struct sigaction action{};
  action.sa_handler = OnTerminate;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool Driver::Terminated() { return gTerminate != 0; }

// The clock moves before the step, so code that reads it during the step sees the time of this
// frame. Measure is the one caller that asks for drawing.
void Driver::Frame(bool draw) {
  if (gTerminate) {
    // A long command ends at the next frame: the game closes as on quitting (what it keeps is already saved), the
    // command's answer says why, and the drive ends.
    app_.reset();
    std::cout << Fail("ended by a signal").dump() << '\n' << std::flush;
    // _Exit runs no destructors and flushes no streams. That is why the application is destroyed
    // and the answer flushed by hand first. The status is the one main returns after a signal.
    std::_Exit(143);
  }
  // Game time runs far ahead of real time here; a transfer in flight gets a little real time each frame.
  if (auto* http = app_->GetWorld().GetSystem<engine::HttpClient>(); http && http->InFlight() > 0) {
    http->WaitForNetwork(kNetworkWaitMs);
  }
  clock_->Advance(kStep);
  app_->Step(kStep, draw);
}

// The jump happens between pausing and resuming, so the game meets it as time spent away. The
// frame at the end lets the game act on the new time and adds its own 1/60 s. Negative seconds
// move the clock back.
void Driver::MoveClock(double seconds) {
  app_->GetWorld().Pause(true);
  clock_->Advance(seconds);
  app_->GetWorld().Pause(false);
  Frame();
}

void Driver::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

nlohmann::ordered_json Driver::Fail(const std::string& message) const { return {{"ok", false}, {"error", message}}; }

// Walks the canvases in draw order and keeps the nodes that take a click themselves and would get
// it at their centre, so a covered control is left out. `sizes` grows in step with the result:
// entry i of one belongs to entry i of the other.
std::vector<std::tuple<std::string, float, float>> Driver::Controls(std::vector<glm::vec2>* sizes) {
  std::vector<std::tuple<std::string, float, float>> out;
  engine::World& world = app_->GetWorld();
  // A screen built since the last frame has not been laid out yet; where its controls stand is known only after.
  engine::LayoutSystem::Of(world).Update(world);
  const auto& mapping = world.GetInput().Mapping();
  for (engine::Canvas* canvas : engine::Canvas::DrawOrder(world)) {
    std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
      if (!n.ActiveInHierarchy() || n.IsDestroying()) return;
      // A nested canvas with its own sorting is left to its own walk. Going into it here would
      // list its controls under the wrong canvas.
      if (auto* other = n.Get<engine::Canvas>(); other && other != canvas && other->overrideSorting) return;
      // The handler found for a node may sit on another node. Comparing the two keeps a mere part
      // of a control from being listed as a control as well.
      if (engine::FindHandler<engine::PointerClickHandler>(&n) &&
          engine::HandlerNode(engine::FindHandler<engine::PointerClickHandler>(&n)) == &n && n.HasRect()) {
        const glm::vec2 centre{n.TransformPoint(glm::vec3(n.LocalRect().Center(), 0))};
        if (engine::UiEvents::WouldReach(world, n, centre)) {
          const glm::vec2 px = mapping.DesignToWindow(centre);
          out.emplace_back(n.Name(), std::round(px.x), std::round(px.y));
          if (sizes) {
            const engine::Rect r = n.LocalRect();
            // The corners are mapped to the window separately and their difference made positive,
            // so the size comes out right whichever way the window's axes run.
            const glm::vec2 a = mapping.DesignToWindow(glm::vec2(n.TransformPoint(glm::vec3(r.Min(), 0))));
            const glm::vec2 b = mapping.DesignToWindow(glm::vec2(n.TransformPoint(glm::vec3(r.Max(), 0))));
            sizes->push_back(glm::round(glm::abs(b - a)));
          }
        }
      }
      for (const auto& c : n.Children()) walk(*c);
    };
    walk(canvas->Host());
  }
  if (GetDriveHooks().extraControls) {
    const size_t ui = out.size();
    GetDriveHooks().extraControls(out);
    // The hook appends to `out` alone, so `sizes` is filled up with zeros to match. With 5 UI
    // controls and 2 from the hook it grows from 5 to 7, and State can index both lists alike.
    if (sizes) sizes->resize(sizes->size() + out.size() - ui, glm::vec2(0));
  }
  return out;
}

std::vector<std::string> Driver::Texts(std::vector<std::string>* unfit) {
  std::vector<std::string> out;
  engine::World& world = app_->GetWorld();
  const glm::vec2 half = world.GetInput().Mapping().DesignSize() * 0.5f;
  for (engine::Canvas* canvas : engine::Canvas::DrawOrder(world)) {
    for (engine::Label* label : canvas->Host().GetAllInChildren<engine::Label>()) {
      if (!label->IsActiveAndEnabled() || label->Text().empty() || engine::AlphaGroup::AlphaOf(label->Host()) < 0.01f)
        continue;
      // A nested canvas that sorts on its own lists its labels itself.
      if (engine::Canvas::Owning(label->Host()) != canvas) continue;
      const glm::vec3 p = label->Host().WorldPosition();
      // The design area is centred on the origin, so half its size is the limit on either side.
      // The label's position decides, not its extent: a text that begins inside and runs out still
      // counts.
      if (std::abs(p.x) > half.x || std::abs(p.y) > half.y) continue;
      out.push_back(label->Text());
      const engine::TextLayout& layout = label->CurrentLayout();
      if (unfit && (!layout.fits || !layout.missing.empty())) unfit->push_back(label->Text());
    }
  }
  return out;
}

nlohmann::ordered_json Driver::State() {
  engine::World& world = app_->GetWorld();
  nlohmann::ordered_json reply{{"ok", true}, {"scene", world.ActiveSceneName()}};
  reply["dialogs"] = GetDriveHooks().openDialogs ? GetDriveHooks().openDialogs() : std::vector<std::string>{};
  auto controls = nlohmann::ordered_json::array();
  std::vector<glm::vec2> sizes;
  const auto found = Controls(&sizes);
  for (size_t i = 0; i < found.size(); ++i) {
    const auto& [name, x, y] = found[i];
    controls.push_back({{"name", name}, {"x", x}, {"y", y}, {"w", sizes[i].x}, {"h", sizes[i].y}});
  }
  reply["controls"] = controls;
  std::vector<std::string> unfit;
  reply["texts"] = Texts(&unfit);
  reply["unfit"] = unfit;
  reply["errors"] = engine::Log::Errors();
  // The hook comes last and gets the whole reply, so it can add to the fields above or replace
  // them.
  if (GetDriveHooks().extendState) GetDriveHooks().extendState(reply);
  return reply;
}

// The move is queued ahead of the press so that the pointer already stands at `p` when it goes
// down. A press and a release take a frame each, which makes a tap two frames.
void Driver::Press(glm::vec2 p) {
  app_->GetWorld().GetInput().QueuePointerMove(p);
  app_->GetWorld().GetInput().QueuePointerDown(p);
  Frame();
}

void Driver::Release(glm::vec2 p) {
  app_->GetWorld().GetInput().QueuePointerUp(p);
  Frame();
}

void Driver::Tap(glm::vec2 p) {
  Press(p);
  Release(p);
}

// Takes one frame for the press, one for each step and one for the release: 14 with the default 12
// steps, or 13 when the finger is held. A held finger's place is stored for the release command.
void Driver::Drag(glm::vec2 from, glm::vec2 to, int steps, bool hold) {
  Press(from);
  for (int i = 1; i <= steps; ++i) {
    app_->GetWorld().GetInput().QueuePointerMove(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Frame();
  }
  if (hold) {
    held_ = to;
  } else {
    Release(to);
  }
}

// Tests before it steps, so a condition that already holds costs no frame. A kind other than scene
// and dialog is taken as control, because Execute lets no fourth kind through.
nlohmann::ordered_json Driver::Until(const std::string& kind, const std::string& what) {
  auto holds = [&]() {
    if (kind == "scene") return app_->GetWorld().ActiveSceneName() == what;
    if (kind == "dialog") {
      if (!GetDriveHooks().openDialogs) return false;
      const auto open = GetDriveHooks().openDialogs();
      return std::find(open.begin(), open.end(), what) != open.end();
    }
    const auto controls = Controls();
    return std::any_of(controls.begin(), controls.end(), [&](const auto& c) { return std::get<0>(c) == what; });
  };
  for (int i = 0; i <= kUntilFrames; ++i) {
    if (holds()) return {{"ok", true}};
    Frame();
  }
  return Fail(fmt::format("{} {} not reached within 60 s", kind, what));
}

nlohmann::ordered_json Driver::Measure(double seconds) {
  if (std::string e = app_->EnsureDrawing(); !e.empty()) return Fail(e);
  std::vector<double> update, updateCpu, draw;
  int calls = 0;
  // At least one frame runs, however short the time: 0.001 s rounds to 0 frames and is raised to
  // 1, so there is something to report.
  const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60)));
  for (int i = 0; i < frames; ++i) {
    Frame(true);
    update.push_back(app_->LastFrame().updateMs);
    updateCpu.push_back(app_->LastFrame().updateCpuMs);
    draw.push_back(app_->LastFrame().drawMs);
    // Draw calls are reported as the highest count of one frame, unlike the times, which are
    // percentiles.
    calls = std::max(calls, app_->LastFrame().drawCalls);
  }
  return {{"ok", true},
          {"update_ms_p50", Percentile(update, 0.5)},
          {"update_ms_p99", Percentile(update, 0.99)},
          {"update_cpu_ms_p99", Percentile(updateCpu, 0.99)},
          {"draw_ms_p50", Percentile(draw, 0.5)},
          {"draw_calls", calls},
          {"rss_mb", std::round(ResidentMb() * 10) / 10}};
}

// One number from 0 to 99 picks the action: 40 in 100 tap a control, 15 a random point, 10 tap
// twice, 20 drag, 10 wait, 3 go back and 2 move the clock. The controls are listed anew for each
// action, since the one before may have changed the screen.
nlohmann::ordered_json Driver::Monkey(int actions) {
  const glm::vec2 size = app_->WindowSize();
  auto point = [&] { return glm::vec2(monkeyRandom_.Range(0.0f, size.x - 1), monkeyRandom_.Range(0.0f, size.y - 1)); };
  for (int i = 0; i < actions; ++i) {
    const int kind = monkeyRandom_.Range(0, 100);
    const auto controls = Controls();
    // With no control to press, numbers below 40 fall through to the next case and tap a random
    // point instead.
    if (kind < 40 && !controls.empty()) {
      const auto& c = controls[static_cast<size_t>(monkeyRandom_.Range(0, static_cast<int>(controls.size())))];
      Tap({std::get<1>(c), std::get<2>(c)});
    } else if (kind < 55) {
      Tap(point());
    } else if (kind < 65) {
      const glm::vec2 p = point();
      // Both taps are queued before a frame runs, so the game gets two presses and two releases in
      // a single step. The other taps never do that.
      app_->GetWorld().GetInput().QueuePointerDown(p);
      app_->GetWorld().GetInput().QueuePointerUp(p);
      app_->GetWorld().GetInput().QueuePointerDown(p);
      app_->GetWorld().GetInput().QueuePointerUp(p);
      Frames(4);
    } else if (kind < 85) {
      Drag(point(), point(), monkeyRandom_.Range(2, 16));
    } else if (kind < 95) {
      Frames(monkeyRandom_.Range(1, 120));
    } else if (kind < 98) {
      app_->GetWorld().GetInput().QueueBack();
      Frame();
    } else {
      MoveClock(monkeyRandom_.Range(60.0f, 6.0f * 3600));
    }
  }
  return {{"ok", true}, {"actions", actions}, {"scene", app_->GetWorld().ActiveSceneName()}};
}

// Each command's branch returns, so reaching the end means the word is unknown. A malformed
// command gets an error answer rather than an exception.
nlohmann::ordered_json Driver::Execute(const std::string& line) {
  const auto w = Words(line);
  if (w.empty()) return Fail("empty command");
  const std::string& cmd = w[0];
  // A missing word and a word that isn't a number both give none, so one test in a command covers
  // both.
  auto arg = [&](size_t i) -> std::optional<float> { return i < w.size() ? Number(w[i]) : std::nullopt; };

  if (cmd == "wait") {
    auto s = arg(1);
    if (!s || *s < 0 || *s > 86400) return Fail("wait takes seconds");
    Frames(static_cast<int>(std::lround(*s * 60)));
    return {{"ok", true}};
  }
  if (cmd == "until") {
    if (w.size() != 3 || (w[1] != "scene" && w[1] != "dialog" && w[1] != "control")) {
      return Fail("until takes scene NAME, dialog NICK or control NAME");
    }
    return Until(w[1], w[2]);
  }
  if (cmd == "tap") {
    if (const auto x = arg(1), y = arg(2); w.size() == 3 && x && y) {
      Tap({*x, *y});
      return {{"ok", true}};
    }
    if (w.size() != 2) return Fail("tap takes NAME or X Y");
    // The first control of that name wins, in the order Controls lists them. The answer tells the
    // point that was pressed.
    for (const auto& [name, x, y] : Controls()) {
      if (name == w[1]) {
        Tap({x, y});
        return {{"ok", true}, {"x", x}, {"y", y}};
      }
    }
    return Fail(fmt::format("no control {} can be pressed now", w[1]));
  }
  if (cmd == "drag") {
    const auto x1 = arg(1), y1 = arg(2), x2 = arg(3), y2 = arg(4);
    const bool hold = w.size() == 6 && w[5] == "hold";
    if ((w.size() != 5 && !hold) || !x1 || !y1 || !x2 || !y2) return Fail("drag takes X1 Y1 X2 Y2 [hold]");
    // There is one finger. A second drag would press it again before it was lifted and lose the
    // place stored for the release.
    if (held_) return Fail("a finger is still down: release first");
    Drag({*x1, *y1}, {*x2, *y2}, 12, hold);
    return {{"ok", true}};
  }
  if (cmd == "release") {
    if (!held_) return Fail("no finger is down");
    Release(*held_);
    held_.reset();
    return {{"ok", true}};
  }
  if (cmd == "type") {
    // The text is cut from the raw line, because splitting into words would lose its spacing. Only
    // the one space after the command goes: "type a  b" enters both spaces between the letters.
    const size_t at = line.find("type");
    std::string text = line.substr(at + 4);
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    app_->GetWorld().GetInput().QueueText(text);
    Frame();
    return {{"ok", true}};
  }
  if (cmd == "key") {
    if (w.size() != 2 || w[1] != "back") return Fail("key takes back");
    app_->GetWorld().GetInput().QueueBack();
    Frame();
    return {{"ok", true}};
  }
  if (cmd == "clock") {
    auto s = arg(1);
    // A hundred years either way at most: further, the calendar's arithmetic leaves its range.
    if (!s || std::abs(*s) > 100.0f * 366 * 86400) return Fail("clock takes seconds, at most 100 years either way");
    MoveClock(*s);
    return {{"ok", true}, {"now", clock_->Now().Format()}};
  }
  if (cmd == "state") return State();
  if (cmd == "open") {
    if (w.size() != 2) return Fail("open takes NICK");
    if (!GetDriveHooks().openDialog) return Fail("no dialogs in this game");
    if (const std::string e = GetDriveHooks().openDialog(w[1]); !e.empty()) return Fail(e);
    Frame();
    return {{"ok", true}, {"dialogs", GetDriveHooks().openDialogs()}};
  }
  if (cmd == "close") {
    if (w.size() != 1) return Fail("close takes nothing");
    if (GetDriveHooks().closeDialogs) GetDriveHooks().closeDialogs();
    Frame();
    return {{"ok", true}};
  }
  if (cmd == "language") {
    if (w.size() != 2) return Fail("language takes NAME");
    if (!GetDriveHooks().language) return Fail("no languages in this game");
    if (const std::string e = GetDriveHooks().language(w[1]); !e.empty()) return Fail(e);
    return {{"ok", true}};
  }
  if (cmd == "list") {
    if (w.size() == 2 && w[1] == "scenes") return {{"ok", true}, {"names", app_->GetWorld().SceneNames()}};
    if (w.size() == 2 && w[1] == "dialogs") {
      const auto& hook = GetDriveHooks().sceneDialogs;
      return {{"ok", true}, {"names", hook ? hook() : std::vector<std::string>{}}};
    }
    return Fail("list takes scenes or dialogs");
  }
  if (cmd == "shot") {
    if (w.size() != 2) return Fail("shot takes FILE");
    if (std::string e = app_->EnsureDrawing(); !e.empty()) return Fail(e);
    if (!app_->SaveScreenshot(w[1])) return Fail("cannot write " + w[1]);
    return {{"ok", true}, {"file", w[1]}};
  }
  if (cmd == "measure") {
    auto s = arg(1);
    if (!s || *s <= 0 || *s > 600) return Fail("measure takes seconds");
    return Measure(*s);
  }
  if (cmd == "fixture") {
    const auto level = w.size() == 3 ? Count(w[2], 1, LevelRecords::kMostLevels) : std::nullopt;
    if (!level) return Fail(fmt::format("fixture takes NAME LEVEL, a level from 1 to {}", LevelRecords::kMostLevels));
    if (!GetDriveHooks().fixture) return Fail("no fixtures here");
    if (std::string e = GetDriveHooks().fixture(w[1], *level); !e.empty()) return Fail(e);
    return {{"ok", true}};
  }
  if (cmd == "monkey") {
    const auto n = w.size() == 2 ? Count(w[1], 0, kMostMonkeyActions) : std::nullopt;
    if (!n) return Fail(fmt::format("monkey takes a count of actions from 0 to {}", kMostMonkeyActions));
    return Monkey(*n);
  }
  // The hooks for solving and for the campaign play through these calls, so their moves run the
  // same frames, clock and signal check as typed commands. The functions work on this driver, and
  // the object itself ends with Execute.
  const DriveActions actions{[this](glm::vec2 a, glm::vec2 b) { Drag(a, b); },
                             [this](glm::vec2 p) { Tap(p); },
                             [this](int n) { Frames(n); },
                             [this] { return Controls(); },
                             [this](double seconds) { MoveClock(seconds); },
                             [this] { return Texts(); }};
  if (cmd == "solve") {
    if (!GetDriveHooks().solve) return Fail("no board to solve here");
    const std::string e = GetDriveHooks().solve(actions);
    return e.empty() ? nlohmann::ordered_json{{"ok", true}} : Fail(e);
  }
  if (cmd == "campaign") {
    const auto n = w.size() > 1 ? Count(w[1], 1, LevelRecords::kMostLevels) : std::nullopt;
    // Days left out count as 0, while a word that isn't a number gives none and is refused below.
    auto days = w.size() > 2 ? arg(2) : std::optional<float>(0.0f);
    if (!n || w.size() > 3 || !days || *days < 0 || *days > 3650) {
      return Fail(
          fmt::format("campaign takes a level number from 1 to {} and, optionally, the days (0 to 3650) the "
                      "clock moves on over the run",
                      LevelRecords::kMostLevels));
    }
    if (!GetDriveHooks().campaign) return Fail("campaign is not available");
    nlohmann::ordered_json report = nlohmann::ordered_json::object();
    const std::string e = GetDriveHooks().campaign(actions, {.level = *n, .days = *days}, report);
    nlohmann::ordered_json reply = e.empty() ? nlohmann::ordered_json{{"ok", true}} : Fail(e);
    // The report is merged in whether the run succeeded or not, so a failed campaign still tells
    // what it gathered.
    reply.update(report);
    return reply;
  }
  if (cmd == "store") return Store(w);
  return Fail("unknown command: " + cmd);
}

nlohmann::ordered_json Driver::Store(const std::vector<std::string>& w) {
  engine::World& world = app_->GetWorld();
  if (w.size() == 3 && w[1] == "next") {
    static const std::map<std::string, LocalStore::Answer> answers{{"complete", LocalStore::Answer::Complete},
                                                                   {"cancel", LocalStore::Answer::Cancel},
                                                                   {"fail", LocalStore::Answer::Fail},
                                                                   {"error", LocalStore::Answer::Error}};
    auto it = answers.find(w[2]);
    LocalStore* store = StandIns::Of(world).store.get();
    if (it == answers.end()) return Fail("store next takes complete, cancel, fail or error");
    if (!store) return Fail("no local store in this game");
    // Nothing is bought here. The answer just waits in the store for the next purchase.
    store->nextAnswer = it->second;
    return {{"ok", true}};
  }
  if (w.size() == 3 && w[1] == "repeat") {
    auto n = Number(w[2]);
    if (!n || *n < 0 || *n > 10) return Fail("store repeat takes 0 to 10");
    Deliveries::Of(world).faults.repeat = static_cast<int>(*n);
    return {{"ok", true}};
  }
  return Fail("store takes next ANSWER or repeat N");
}

}  // namespace larder
