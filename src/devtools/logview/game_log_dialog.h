// The log viewer: every captured message as a row, newest on top, with filters (all, warnings, errors), a
// search box, and buttons that clear the capture, switch the backdrop and lock the list against touches. New
// messages join the top as they come, whatever the filter. A plain component under the log capture's canvas,
// outside the dialog stack; the capture opens and closes it.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "devtools/logview/game_log_serivce.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace engine {
class ScrollRect;
class Graphic;
}  // namespace engine

namespace larder {

class LogSlot;

class GameLogDialog : public engine::Component {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Node> bg;
  // What catches touches over the list, switched by MaskLock.
  engine::Ref<engine::Graphic> mask;
  engine::Template logSlot;
  std::string key;

  void ShowAll();
  void ShowW();
  void ShowE();
  void UpdateSearch(const std::string& text);
  void Clear();
  void ChangeBG();
  void MaskLock();
  void CloseDialog();
  // The rows shown, top first.
  std::vector<LogSlot*> Rows() const;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Rebuild(const std::deque<LogPack>& packs, bool useKey);
  void AddRow(const LogPack& pack);
  engine::Node* Content() const;
  // Messages that came while the viewer was busy; rows are made on the next frame, never inside the log.
  std::vector<LogPack> arrived_;
};

void BuildGameLogDialog(engine::Node& root);
// One row: the time, the message and the trace lines.
void BuildLogSlot(engine::Node& root);

}  // namespace larder
