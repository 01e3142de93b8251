/*
 * Lays out the sample screen on one canvas and wires it to a RanklistSample component. The
 * component gets references to the four text inputs and reads them itself when a button calls one
 * of its methods. What it writes comes back through onLine into SampleLog, which redraws the log
 * panel. The button and log callbacks hold engine references and test them before use, so a call
 * after the component has gone does nothing.
 */
#include "ranking/sample/ranking_sample_scene.h"

#include <deque>
#include <functional>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/text_input.h"
#include "ranking/client/ranking_results.h"
#include "ranking/sample/ranklist_sample.h"

namespace larder::ranking {

namespace {

using engine::Color;
using engine::Node;
using engine::ShapeStyle;

constexpr Color kCream = Color::Rgb(0xFFF6E3);
constexpr Color kInk = Color::Rgb(0x4A2A17);
constexpr size_t kLogLines = 16;

class SampleButton : public engine::Component, public engine::PointerClickHandler {
 public:
  // May stay unset; calling an empty std::function would throw, so a click tests it first.
  std::function<void()> onClick;
  void OnPointerClick(engine::PointerEvent&) override {
    if (onClick) onClick();
  }
};

// Keeps the last lines the sample wrote and shows them, newest at the bottom, as plain text.
class SampleLog : public engine::Component {
 public:
  engine::Ref<engine::Label> label;
  void Add(const std::string& line) {
    // LogSafe is applied here because RanklistSample::Line passes its text to onLine unchanged.
    lines_.push_back(LogSafe(line));
    while (lines_.size() > kLogLines) lines_.pop_front();
    std::string text;
    // The whole text is rebuilt from the kept lines for each new one; with 16 held, a 17th drops
    // the oldest.
    for (const auto& l : lines_) text += l + "\n";
    if (label) label->SetText(text);
  }

 private:
  std::deque<std::string> lines_;
};

// Gives the look shared by the screen's labels and returns the label, so that a caller can change
// single settings afterwards, as Button does with the colour and the log with its alignment.
engine::Label& AddLabel(Node& node, const std::string& text, float size, engine::TextHAlign align) {
  auto& label = node.Add<engine::Label>();
  label.SetText(text);
  auto& style = label.Style();
  style.size = size;
  style.color = kInk;
  style.hAlign = align;
  style.shrinkToFit = true;
  // Typed text and answers of the service are shown as they are, with no markup read from them.
  style.richText = false;
  return label;
}

Node& Box(Node& parent, const std::string& name, glm::vec2 center, glm::vec2 size) {
  Node& n = parent.AddUiChild(name);
  // The center is an offset from the middle of the parent, not from a corner; the title at y 860
  // and the log at -620 are placed this way.
  n.Place({0.5f, 0.5f}, center, size);
  return n;
}

// Places a caption and its field side by side at height y. The caption covers x -470 to -130 and
// the field -110 to 490, which leaves a gap of 20 between them.
engine::TextInput& Input(Node& parent, const std::string& name, const std::string& caption, float y) {
  Node& captionNode = Box(parent, name + "Caption", {-300, y}, {340, 90});
  AddLabel(captionNode, caption, 36, engine::TextHAlign::Right);
  Node& field = Box(parent, name, {190, y}, {600, 96});
  ShapeStyle box = ShapeStyle::Flat(Color::Rgb(0xFFFFFF), 18);
  box.outlineWidth = 4;
  box.outlineColor = Color::Rgb(0xD98E45);
  field.Add<engine::Shape>(box);
  auto& input = field.Add<engine::TextInput>();
  input.maxLength = 40;
  Node& text = field.AddUiChild("text");
  text.Stretch(20, 0, 20, 0);
  AddLabel(text, "", 36, engine::TextHAlign::Left);
  return input;
}

void Button(Node& parent, const std::string& name, const std::string& caption, glm::vec2 center,
            std::function<void()> onClick) {
  Node& node = Box(parent, name, center, {470, 110});
  ShapeStyle blue = ShapeStyle::Gradient(Color::Rgb(0x5CC8FF), Color::Rgb(0x2A92EE), 28);
  blue.lip = {10, Color::Rgb(0x1A62B0)};
  node.Add<engine::Shape>(blue);
  // The callback is moved into the component, which owns it from here on; the parameter must not
  // be used after this line.
  node.Add<SampleButton>().onClick = std::move(onClick);
  Node& text = node.AddUiChild("caption");
  text.Stretch(16, 10, 16, 0);
  engine::Label& label = AddLabel(text, caption, 38, engine::TextHAlign::Center);
  label.Style().color = Color::Rgb(0xFFFFFF);
}

}  // namespace

void BuildRankingSample(Node& root) {
  Node& canvasNode = root.AddChild("Canvas");
  canvasNode.Add<engine::Canvas>();
  Node& backdrop = canvasNode.AddUiChild("backdrop");
  backdrop.Add<engine::Shape>(ShapeStyle::Gradient(Color::Rgb(0xFFE9C7), Color::Rgb(0xFBD7A8)));

  auto& sample = canvasNode.Add<RanklistSample>();
  AddLabel(Box(canvasNode, "title", {0, 860}, {1000, 100}), "Ranking client sample", 56, engine::TextHAlign::Center);

  // The fields stand 110 apart, from 730 down to 400, and the first row of buttons follows at 250.
  sample.inputActivityId = &Input(canvasNode, "activityId", "activity id", 730);
  sample.inputRankingid = &Input(canvasNode, "rankingId", "leaderboard id", 620);
  sample.inputUserid = &Input(canvasNode, "userId", "user id", 510);
  sample.inpitscore = &Input(canvasNode, "score", "score", 400);

  struct Op {
    const char* name;
    const char* caption;
    void (RanklistSample::*run)();
  };
  // One entry makes one button: its node name, its caption and the method it runs. The order here
  // is the order on the screen, left to right and then down.
  constexpr Op kOps[] = {
      {"init", "init", &RanklistSample::init},
      {"addActivity", "join room", &RanklistSample::addActivity},
      {"commitActivityScore", "commit activity", &RanklistSample::commitActivitySroce},
      {"queryActivityRoom", "room count", &RanklistSample::queryActiyRoom},
      {"queryHistory", "hall of fame", &RanklistSample::queryHistory},
      {"queryActivityScore", "room members", &RanklistSample::queryActiySroce},
      {"submitScore", "submit score", &RanklistSample::submitSroce},
      {"queryScore", "query board", &RanklistSample::querySroce},
  };
  engine::Ref<RanklistSample> target(&sample);
  for (size_t k = 0; k < std::size(kOps); ++k) {
    const size_t row = k / 2;  // two buttons to a row
    // For k = 5 the row is 2 and the column the right one, so the button lands at (250, -20).
    // Eight entries end with the row at -155; a fifth row at -290 would run into the log panel,
    // whose top edge is at -300.
    const glm::vec2 at{k % 2 == 0 ? -250.0f : 250.0f, 250.0f - static_cast<float>(row) * 135.0f};
    // The method pointer is copied into the callback, since kOps is a local that is gone once this
    // function returns.
    Button(canvasNode, kOps[k].name, kOps[k].caption, at, [target, run = kOps[k].run] {
      if (target) (target.Get()->*run)();
    });
  }

  Node& logPanel = Box(canvasNode, "log", {0, -620}, {1000, 640});
  logPanel.Add<engine::Shape>(ShapeStyle::Flat(kCream, 24));
  Node& logText = logPanel.AddUiChild("lines");
  logText.Stretch(24, 20, 24, 20);
  engine::Label& logLabel = AddLabel(logText, "", 28, engine::TextHAlign::Left);
  // Bottom alignment keeps the newest line at the lower edge, whether the log holds one line or
  // sixteen.
  logLabel.Style().vAlign = engine::TextVAlign::Bottom;
  // AddLabel turned shrinking on; the log keeps its text at one size however much it holds.
  logLabel.Style().shrinkToFit = false;
  auto& log = logPanel.Add<SampleLog>();
  log.label = &logLabel;
  engine::Ref<SampleLog> logRef(&log);
  sample.onLine = [logRef](const std::string& line) {
    if (logRef) logRef->Add(line);
  };
}

}  // namespace larder::ranking
