// Floating messages: a tip shows the translation of an id (or a plain text), rises and disappears within a
// second; several may be on screen at once. The manager is one per scene, on a canvas above the dialogs; the
// last one made serves. TipText is the component of the tip template.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/world.h"
#include "framework/core/singleton.h"

namespace larder {

class UITexts;

class TipText : public engine::Component {
 public:
  engine::Ref<UITexts> tipText;
  void SetText(const std::string& str);
  void DoAction();
};

class UITipMgr : public engine::Component, public Singleton<UITipMgr> {
 public:
  engine::Ref<engine::Node> tipParent;
  engine::Template tipTemplate;

  static UITipMgr* GetEdiorIns(engine::World& world);
  void ShowTip(const std::string& str);
  void ShowLangTip(const std::string& textKey);

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

}  // namespace larder
