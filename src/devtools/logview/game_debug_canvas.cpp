/*
 * Draws the overlay's lines and keeps them current from three sides: events subscribed to at
 * start, a frame counter in the update, and calls from other code. Writes go through weak
 * references to the labels, so a line that is gone is skipped. The builder must set the debug flag
 * and the label references before the start step reads them. Hiding the interface is handed to a
 * list object that lives in the current scene, while the overlay itself outlasts scenes.
 */
#include "devtools/logview/game_debug_canvas.h"

#include <fmt/format.h>

#include "data/records/record_mgr.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout.h"
#include "engine/world.h"
#include "gameplay/build/game_difficulty_logic.h"
#include "gameplay/level/da_record.h"
#include "platform/ads/video_ad.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/kit/palette.h"
#include "ui/scene_ui.h"

namespace larder {
namespace {

void Write(const engine::Ref<engine::Label>& line, const std::string& str) {
  if (engine::Label* l = line.Get()) l->SetText(str);
}

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

void GameTEstHideUI::DoHideUI() {
  // The references are tested one by one because a listed node may have been destroyed since the
  // list was made.
  for (const auto& n : nodes) {
    if (n) n->SetActive(false);
  }
}

void GameTEstHideUI::DoShowUI() {
  for (const auto& n : nodes) {
    if (n) n->SetActive(true);
  }
}

GameTEstHideUI& GameTEstHideUI::OfScene(engine::Node& sceneRoot) {
  // An existing list is reused, so hide and show work on the same nodes. Canvases added to the
  // scene after the first call are not in it.
  if (auto* made = sceneRoot.GetInChildren<GameTEstHideUI>(true)) return *made;
  // On a node of the scene's own, so that it goes with the scene.
  auto& list = sceneRoot.AddChild("GameTEstHideUI").Add<GameTEstHideUI>();
  for (SceneWorldUi* world : sceneRoot.GetAllInChildren<SceneWorldUi>(true)) list.nodes.emplace_back(&world->Host());
  for (const auto& child : sceneRoot.Children()) {
    // Only direct children that carry a canvas count, and one marked with SceneDialogUi is left
    // alone.
    if (!child->Get<engine::Canvas>() || child->Get<SceneDialogUi>()) continue;
    const UIDialogMgr* dialogs = child->GetInChildren<UIDialogMgr>(true);
    if (!dialogs) {
      list.nodes.emplace_back(child.get());
      continue;
    }
    // This canvas holds the dialog manager, so hiding it whole would take the dialogs along. Its
    // parts are listed singly instead, leaving out the dialog folder and the manager's own node.
    for (const auto& part : child->Children()) {
      if (part.get() != dialogs->dialogFolder.Get() && part.get() != &dialogs->Host())
        list.nodes.emplace_back(part.get());
    }
  }
  return list;
}

GameDebugCanvas* GameDebugCanvas::GetEdiorIns(engine::World& world) {
  if (!ins_) ins_ = world.FindObjectOfType<GameDebugCanvas>(true);
  return ins_.Get();
}

void GameDebugCanvas::OnCreate() {
  // The first instance keeps the static reference; a later one asks for its own destruction and
  // returns before claiming it.
  if (ins_ && ins_.Get() != this) {
    GetWorld().Destroy(Host());
    return;
  }
  ins_ = this;
}

void GameDebugCanvas::OnDestroy() {
  // A destroyed duplicate must not clear the reference to the overlay that stays.
  if (ins_.Get() == this) ins_ = nullptr;
}

void GameDebugCanvas::OnStart() {
  if (debugMode) {
    if (VideoAd* video = VideoAd::Ins()) {
      // The callback holds a weak reference and tests it, so a call that comes after this object
      // has gone does nothing.
      engine::Ref<GameDebugCanvas> self(this);
      video->GetStateEvent().AddListener(*this, [self](const bool& hasVideo) {
        if (self) self->ShowAdState(hasVideo);
      });
    }
    // The event reports changes only, so the present state is asked for once here. Without an ad
    // manager it counts as no video.
    ShowAdState(VideoAd::Ins() && VideoAd::Ins()->HasAD("debug"));
  } else {
    Host().SetActive(false);
  }
  engine::Ref<GameDebugCanvas> self(this);
  DARecord::Load()->GetOnDaChangedEvent().AddListener(*this, [self] {
    if (self) self->UpdateDA();
  });
  // Fills both lines at once; otherwise the difficulty line would stay blank until the first
  // change event.
  UpdateDA();
  UpdateADTest();
}

void GameDebugCanvas::ShowAdState(bool hasVideo) {
  RecordMgr* records = RecordMgr::Ins();
  // With no record manager and a video ready the line reads "NoAD_False Max_True".
  Write(ad, fmt::format("NoAD_{} Max_{}", TrueFalse(records && records->HasNoAD()), TrueFalse(hasVideo)));
}

void GameDebugCanvas::OnUpdate() {
  // Stands before the early return below, so it also runs while the frame rate line is hidden. If
  // hideUI stayed true across a scene change, the first HideUI call in the new scene would show
  // the interface instead of hiding it.
  if (GetWorld().SceneGeneration() != sceneGeneration_) {
    sceneGeneration_ = GetWorld().SceneGeneration();
    hideUI = false;
  }
  engine::Label* line = fps.Get();
  if (!line || !line->Host().ActiveSelf()) return;
  ++frameCount;
  timing += GetWorld().Time().DeltaTime();
  // Frames are counted until their times add up to at least one second, then the bare count is
  // written. With frames of 0.25 s the fourth one reaches 1.0 and the line reads "FPS 4".
  if (timing < 1) return;
  line->SetText(fmt::format("FPS {}", frameCount));
  frameCount = 0;
  timing = 0;
}

void GameDebugCanvas::SetText(const std::string& str) { Write(text, str); }

void GameDebugCanvas::SetDebugText(const std::string& str, bool isError) {
  // Once an error has been written, later calls return here, whether they bring errors or plain
  // text.
  if (isHasError) return;
  engine::Label* line = debug.Get();
  // Returns before the latch is set, so an error that could not be shown does not block later
  // ones.
  if (!line) return;
  line->SetText(str);
  if (isError) {
    line->Style().color = engine::Color::Rgb(0xFF0000);
    isHasError = true;
  }
}

void GameDebugCanvas::ClearText() {
  Write(text, "");
  Write(debug, "");
}

void GameDebugCanvas::SetResolution(float scale) { Write(resolution, fmt::format("Resolution : {}", scale)); }

void GameDebugCanvas::SetResolution(const std::string& note) {
  // Static, so callers need no instance: without an overlay the note is dropped. It shares its
  // line with the render scale, and the later write wins.
  if (GameDebugCanvas* overlay = Ins()) Write(overlay->resolution, note);
}

void GameDebugCanvas::UpdateDA() { Write(difficultyAdjustment, fmt::format("DA : {}", DARecord::Load()->ls)); }

void GameDebugCanvas::SetDifficultyAdjustment(const std::string& da) { Write(difficultyAdjustment, da); }

void GameDebugCanvas::UpdateADTest() {
  ABTest* test = ABTest::Ins();
  // Reads "AB : 0" when there is no ABTest instance.
  Write(abTest, fmt::format("AB : {}", test ? test->code : 0));
}

void GameDebugCanvas::SetFps(bool isShow) {
  if (engine::Label* line = fps.Get()) line->Host().SetActive(isShow);
  // Counting pauses while the line is hidden, so a count left over from before would spoil the
  // first reading after it returns.
  frameCount = 0;
  timing = 0;
}

void GameDebugCanvas::FpsOnOff() {
  engine::Label* line = fps.Get();
  SetFps(!(line && line->Host().ActiveSelf()));
}

void GameDebugCanvas::HideUI() {
  hideUI = !hideUI;
  GameTEstHideUI& hide = GameTEstHideUI::OfScene(GetWorld().SceneRoot());
  if (hideUI) {
    hide.DoHideUI();
  } else {
    hide.DoShowUI();
  }
}

void BuildGameDebugCanvas(engine::Node& root, bool debugMode) {
  using engine::Node;
  auto& overlay = root.Add<GameDebugCanvas>();
  // Set right after the component is added because OnStart reads it and switches the whole overlay
  // off when it is false.
  overlay.debugMode = debugMode;
  auto& canvas = root.Add<engine::Canvas>();
  // Over the game and its dialogs, under the log viewer.
  canvas.sortOrder = 1900;
  root.EnableRect();
  // The name is part of the path "GameDebugCanvas/lines" that the DebugMgrUI template searches
  // for; change both together.
  Node& column = root.AddUiChild("lines");
  column.SetAnchors({0, 0}, {0, 0});
  column.SetPivot({0, 0});
  column.SetAnchoredPosition({16, 12});
  // Seven lines share 252 units. Six gaps of 2 take 12, which leaves about 34 for each line of
  // size 30 text. An eighth line needs a larger factor.
  column.SetSizeDelta({640, 7 * 36});
  auto& layout = column.Add<engine::VerticalLayout>();
  layout.spacing = 2;
  layout.controlChildWidth = layout.controlChildHeight = layout.forceExpandWidth = layout.forceExpandHeight = true;
  auto line = [&](const char* name, const std::string& initial) {
    Node& n = column.AddUiChild(name);
    auto& label = n.Add<engine::Label>();
    engine::TextStyle& style = label.Style();
    style.size = 30;
    style.color = kit::kWhite;
    style.hAlign = engine::TextHAlign::Left;
    style.shrinkToFit = true;
    style.minSize = 30;
    label.paint.outlineWidth = 4;
    label.paint.outlineColor = kit::kInk;
    label.SetText(initial);
    return engine::Ref<engine::Label>(&label);
  };
  // The order of these calls is the order of the lines in the column.
  overlay.fps = line("fps", "FPS");
  overlay.ad = line("ad", "");
  overlay.abTest = line("abTest", "");
  overlay.difficultyAdjustment = line("difficultyAdjustment", "");
  overlay.resolution = line("resolution", "");
  overlay.text = line("text", "");
  overlay.debug = line("debug", "");
}

}  // namespace larder
