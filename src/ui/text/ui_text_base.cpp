/*
 * The SetText overloads end in the string version, which stores the text, lets the node's language
 * adapters react, writes prefix, text and suffix into the label, then replays the reveal and
 * resizes the node where asked. Translated texts come through SetTextSource, which keeps the
 * function that made the text so that Retranslate can run it again. A plain SetText drops that
 * function, and the text stops following the language.
 */
#include "ui/text/ui_text_base.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/node.h"
#include "framework/extensions/invariant_number.h"
#include "ui/localisation/language_text.h"
#include "ui/text/ui_text_effects.h"
#include "ui/text/ui_texts_size_listener.h"

namespace larder {
namespace {

const std::string& Pick(const std::string& override, const std::string& part) {
  return override.empty() ? part : override;
}

// A range of (0, 0) means no limit. An upper bound below the lower one is raised to it, because
// std::clamp needs ordered bounds: (50, 0) gives 50 for every input.
float Clamp(float v, glm::vec2 range) {
  if (range == glm::vec2(0, 0)) return v;
  return std::clamp(v, range.x, std::max(range.x, range.y));
}

}  // namespace

void UITextBase::OnCreate() {
  if (!textmesh) textmesh = Host().Get<engine::Label>();
}

void UITextBase::LoadAdapters() {
  if (isLoadAdapters) return;
  // The adapters are collected once, at the first text, so one added to the node later is not told
  // of new texts.
  isLoadAdapters = true;
  for (const auto& c : Host().Components()) {
    if (auto* adapter = dynamic_cast<LanguageTextBase*>(c.get())) languageTexts.emplace_back(adapter);
  }
}

std::string UITextBase::Shown() const {
  return Pick(prefixOverride, prefix) + Pick(textOverride, text) + Pick(suffixOverride, suffix);
}

void UITextBase::SetText(std::string value) {
  source_ = nullptr;
  text = std::move(value);
  if (!textmesh) textmesh = Host().Get<engine::Label>();
  LoadAdapters();
  for (const auto& adapter : languageTexts) {
    if (adapter) adapter->OnUpdateText(*this, text);
  }
  engine::Label* mesh = textmesh.Get();
  if (!mesh) {
    engine::Log::Error("没有找到 textmesh : {}", Host().Path());
    return;
  }
  mesh->SetText(Shown());
  if (UITextEffects* effects = textEffects.Get()) effects->PlayEffect();
  if (!autoComponentWidth && !autoComponentHeight) return;
  const glm::vec2 preferred = mesh->PreferredSize();
  engine::Node& node = mesh->Host();
  glm::vec2 size = node.Size();
  if (autoComponentWidth) size.x = Clamp(preferred.x, autoSizeWidthRange);
  if (autoComponentHeight) size.y = Clamp(preferred.y, autoSizeHeightRange);
  node.SetSize(size);
  if (UITextsSizeListener* listener = sizeListener.Get()) {
    listener->OnTextSizeChanged(
        *this, {autoComponentWidth ? size.x : preferred.x, autoComponentHeight ? size.y : preferred.y});
  }
}

void UITextBase::SetText(int value) { SetText(std::to_string(value)); }
void UITextBase::SetText(float value) { SetText(InvariantNumber::Shortest(value)); }
void UITextBase::SetText(double value) { SetText(InvariantNumber::Format(value, "")); }

// Compares with the last value passed here, not with what the label shows.
void UITextBase::CheckSetText(const std::string& val) {
  if (val == lastCheckText) return;
  lastCheckText = val;
  SetText(val);
}

void UITextBase::SetTextSource(std::function<std::string()> source) {
  // SetText clears source_, so the source can be stored only after it.
  SetText(source());
  source_ = std::move(source);
}

void UITextBase::Retranslate() {
  if (!source_) return;
  // A copy is run, since SetText clears the member; it is put back afterwards so the next change
  // of language works too.
  auto source = source_;
  SetText(source());
  source_ = std::move(source);
}

void UITexts::SetTranslateText(const std::string& key) {
  const size_t first = key.find_first_not_of(" \t\r\n");
  // For "  ab " first is 2 and the last letter is at 3, so the length is 3 - 2 + 1 = 2.
  const std::string trimmed =
      first == std::string::npos ? std::string() : key.substr(first, key.find_last_not_of(" \t\r\n") - first + 1);
  SetTextSource([trimmed] {
    LanguageMgr* mgr = LanguageMgr::Ins();
    return mgr ? mgr->Translate(trimmed) : trimmed;
  });
}

}  // namespace larder
