// One row of the log viewer: the time, the message and up to three lines of its trace, coloured by the kind of
// message; a tap cycles between the short form, the whole message and the whole trace. Made by the viewer.
#pragma once

#include <string>

#include "devtools/logview/game_log_serivce.h"
#include "engine/canvas/pointer.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Label;
}

namespace larder {

class LogSlot : public engine::Component, public engine::PointerClickHandler {
 public:
  enum class ShowType { All = 0, Msg = 1, Sub = 2 };

  int maxMsgLength = 200;
  int maxSubLength = 160;
  ShowType showType = ShowType::All;
  engine::Ref<engine::Label> tagText, msgText, subText;
  LogPack logPack;

  void ShowLog(const LogPack& pack);
  void ChangeShowType();
  void OnPointerClick(engine::PointerEvent& /*e*/) override { ChangeShowType(); }

  // The first `maxLength` characters (code points) and "..." when the text is longer.
  static std::string Cut(const std::string& text, int maxLength);
  // Up to three lines of the trace, leaving out the log's own frames.
  static std::string ShortTrace(const std::string& trace);

 private:
  void Redraw();
};

}  // namespace larder
