/*
 * Switches developer nodes on and off and fills the two read-outs, skipping a node, text or record
 * that is absent.
 */
#include "devtools/cheats/debug_singletons.h"

#include <fmt/format.h>

#include "data/records/record_mgr.h"
#include "engine/canvas/label.h"
#include "engine/node.h"
#include "ui/text/ui_text_base.h"

namespace larder {

void DebugMgrUI::OnStart() {
  if (engine::Node* node = debugUINode.Get()) node->SetActive(debugMode);
}

void DebugMgrUI::SwitchUIActive() {
  // One flag drives the whole list, so nodes that differed before end up alike.
  isshowui = !isshowui;
  for (const auto& n : hideNodeArr) {
    if (n) n->SetActive(isshowui);
  }
}

void DebugInfo::UpdateUI() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  if (UITexts* l = text1.Get(); l && records->addupRecords) {
    l->SetText(fmt::format("{}", records->addupRecords->totalExpendDiamonds));
  }
  if (UITexts* l = text2.Get(); l && records->onLineRecords) {
    const int t = records->onLineRecords->onLineTime;
    // 3725 seconds show as 01:02:05; hours do not wrap at 24.
    l->SetText(fmt::format("{:02}:{:02}:{:02}", t / 3600, t / 60 % 60, t % 60));
  }
}

}  // namespace larder
