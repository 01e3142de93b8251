/*
 * Fills one row from a stored message and redraws it whenever its form changes. The row keeps a
 * full copy of the message, so cutting affects only what is displayed and the whole text can be
 * brought back. Every change ends in one redraw, which sets text, colour and visibility together.
 */
#include "devtools/logview/log_slot.h"

#include "engine/canvas/label.h"
#include "engine/node.h"

namespace larder {
namespace {

// Lines of a trace that begin with this name are the log's own.
constexpr std::string_view kLogClass = "engine::Log";

// An assert gets the colour passed in, which callers take from the label itself, so its colour
// stays as it is.
engine::Color ColourOf(engine::LogType type, engine::Color assert) {
  switch (type) {
    case engine::LogType::Error:
    case engine::LogType::Exception:
      return engine::Color::Rgb(0xFF0000);
    case engine::LogType::Warning:
      return engine::Color::Rgb(0xFFEB04);
    case engine::LogType::Log:
      return engine::Color::Rgb(0xFFFFFF);
    case engine::LogType::Assert:
      break;
  }
  return assert;
}

// The byte length of the first `count` code points.
size_t PrefixBytes(const std::string& text, int count) {
  size_t i = 0;
  for (int n = 0; n < count && i < text.size(); ++n) {
    // Steps over the lead byte, then over the UTF-8 continuation bytes (10xxxxxx), so no character
    // is split: for "éa" a count of 1 gives 2 bytes.
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

}  // namespace

std::string LogSlot::Cut(const std::string& text, int maxLength) {
  // A negative limit counts as 0. With a limit of 200, a text of 200 characters stays whole and
  // one of 201 becomes its first 200 and "...".
  const size_t bytes = PrefixBytes(text, std::max(0, maxLength));
  if (bytes >= text.size()) return text;
  return text.substr(0, bytes) + "...";
}

std::string LogSlot::ShortTrace(const std::string& trace) {
  std::string out;
  int lines = 0;
  size_t start = 0;
  while (start <= trace.size() && lines < 3) {
    size_t end = trace.find('\n', start);
    if (end == std::string::npos) end = trace.size();
    const std::string_view line(trace.data() + start, end - start);
    // Skipped lines do not use up the three: "engine::Log::Add", "A", an empty line and "B" give
    // "A" and "B".
    if (!line.empty() && !line.starts_with(kLogClass)) {
      if (!out.empty()) out += '\n';
      out += line;
      ++lines;
    }
    // Past the last line this exceeds the size and ends the loop, also for an empty trace.
    start = end + 1;
  }
  return out;
}

void LogSlot::ShowLog(const LogPack& pack) {
  logPack = pack;
  Redraw();
}

void LogSlot::ChangeShowType() {
  // The cycle runs All, Msg, Sub and back to All.
  showType = showType == ShowType::All ? ShowType::Msg : showType == ShowType::Msg ? ShowType::Sub : ShowType::All;
  Redraw();
}

void LogSlot::Redraw() {
  if (engine::Label* tag = tagText.Get()) {
    tag->SetText(logPack.time);
    tag->Style().color = ColourOf(logPack.logType, tag->GetStyle().color);
  }
  engine::Label* msg = msgText.Get();
  engine::Label* sub = subText.Get();
  if (msg) msg->Style().color = ColourOf(logPack.logType, msg->GetStyle().color);
  switch (showType) {
    case ShowType::All:
      if (msg) msg->SetText(Cut(logPack.logString, maxMsgLength));
      if (sub) sub->SetText(Cut(ShortTrace(logPack.stackTrace), maxSubLength));
      break;
    case ShowType::Msg:
      if (msg) msg->SetText(logPack.logString);
      if (sub) sub->SetText("");
      break;
    case ShowType::Sub:
      if (msg) msg->SetText("");
      if (sub) sub->SetText(logPack.stackTrace);
      break;
  }
  // Runs after the texts are set, as it reads them back. A label with nothing to show is switched
  // off, and on again once it has text.
  if (msg) msg->Host().SetActive(!msg->Text().empty());
  if (sub) sub->Host().SetActive(!sub->Text().empty());
}

}  // namespace larder
