/*
 * Lets a click move the selection within a list. DoSelect first has the group record the index and
 * raise the off event on the other choices, then raises the on event on the chosen one. Listeners
 * added in OnCreate turn those events into On and Off calls. The group's UpdateUI calls On and Off
 * directly, so it changes the looks without telling other listeners.
 */
#include "ui/widgets/ui_single_choice.h"

namespace larder {

void UISingleChoice::OnCreate() {
  engine::Ref<UISingleChoice> self(this);
  OnClickOnEvent.AddListener([self] {
    if (self) self->On();
  });
  OnClickOffEvent.AddListener([self] {
    if (self) self->Off();
  });
}

void UISingleChoice::On() {
  isSelect = true;
  for (const auto& n : onNodes) {
    if (n) n->SetActive(true);
  }
  for (const auto& n : offNodes) {
    if (n) n->SetActive(false);
  }
}

void UISingleChoice::Off() {
  isSelect = false;
  for (const auto& n : onNodes) {
    if (n) n->SetActive(false);
  }
  for (const auto& n : offNodes) {
    if (n) n->SetActive(true);
  }
}

void UISingleChoice::OnPointerClick(engine::PointerEvent&) { Click(); }

void UISingleChoice::Click() {
  if (reClickEnable || !isSelect) DoSelect();
}

void UISingleChoice::DoSelect() {
  if (UISingleChoiceGroup* group = choiceGroup.Get()) group->CancelOtherChoice(*this);
  OnClickOnEvent.Invoke();
}

void UISingleChoice::CancelSelect() { OnClickOffEvent.Invoke(); }

void UISingleChoiceGroup::CancelOtherChoice(UISingleChoice& choice) {
  // Walks a copy, so an off listener that changes choiceList can't upset the loop.
  const auto list = choiceList;
  for (size_t i = 0; i < list.size(); ++i) {
    UISingleChoice* c = list[i].Get();
    if (!c) continue;
    if (c == &choice) {
      selectidx = static_cast<int>(i);
    } else {
      c->OnClickOffEvent.Invoke();
    }
  }
}

void UISingleChoiceGroup::UpdateUI() {
  for (size_t i = 0; i < choiceList.size(); ++i) {
    if (UISingleChoice* c = choiceList[i].Get()) {
      if (static_cast<int>(i) == selectidx) {
        c->On();
      } else {
        c->Off();
      }
    }
  }
}

void UISingleChoiceGroup::SetSelectIdx(int idx) {
  if (idx < 0 || idx >= static_cast<int>(choiceList.size())) return;
  selectidx = idx;
  if (UISingleChoice* c = choiceList[static_cast<size_t>(idx)].Get()) c->DoSelect();
}

// A choice outside the list leaves selectidx alone, and the closing UpdateUI then redraws the
// earlier selection.
void UISingleChoiceGroup::SetSelect(UISingleChoice& choice) {
  for (size_t i = 0; i < choiceList.size(); ++i) {
    if (choiceList[i].Get() == &choice) SetSelectIdx(static_cast<int>(i));
  }
  UpdateUI();
}

void UISingleChoiceGroup::SetChoices(const std::vector<engine::Ref<UISingleChoice>>& list) {
  choiceList = list;
  for (const auto& c : choiceList) {
    if (c) c->choiceGroup = this;
  }
}

void UISingleChoiceGroup::Collect() {
  choiceList.clear();
  for (UISingleChoice* c : Host().GetAllInChildren<UISingleChoice>(true)) {
    // A choice being destroyed would otherwise still take up an index.
    if (c->IsDestroying()) continue;
    c->choiceGroup = this;
    choiceList.emplace_back(c);
  }
}

UISingleChoice* UISingleChoiceGroup::GetSelected() const {
  // The default index 0 is out of range for an empty list, which therefore answers null.
  if (selectidx < 0 || selectidx >= static_cast<int>(choiceList.size())) return nullptr;
  return choiceList[static_cast<size_t>(selectidx)].Get();
}

}  // namespace larder
