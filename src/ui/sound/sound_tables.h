// The scenes' tables of which sound each purpose uses: SoundMgr for the interface and the main scene (a
// persistent manager, the first live one serves), GameSoundData for the level (the last one made serves), and
// SoundClip, which plays one configured name when an animation or an effect asks. Every name is one of the
// sound player's; the game's sound list says which exist.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "framework/core/singleton.h"
#include "ui/sound/sound_tools.h"

namespace larder {

class SoundMgr : public engine::Component, public Singleton<SoundMgr> {
 public:
  std::string dialogPop = "dialogPop";
  std::string btnClick = "btnClick";
  std::string popButton = "按钮出现";
  std::string resGet = "give";
  std::string lockBreak = "lockBreak";
  std::string star = "star";
  std::string starStart = "抽奖物品出现";
  std::string collectStart = "collectStart";
  std::string themeUpGrade1 = "theme1";
  std::string themeUpGrade2 = "theme2";
  std::string themeUpGradeEnd = "theme3";
  std::string themeUpClickGround = "theme4";
  std::string themeDialog = "theme5";
  std::vector<std::string> mainBGMS{"music_main"};
  std::vector<std::string> gameBGMS{"music_level"};

  // Empty names and "None" play nothing.
  void PlaySound(const std::string& nam);
  void PlayMainBGM();
  void PlayGameBGM();
  // Every name above, for checks against the sound list.
  std::vector<std::string> AllNames() const;

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::FirstWins); }
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  void PlayOneOf(const std::vector<std::string>& tracks);
};

class GameSoundData : public engine::Component, public Singleton<GameSoundData> {
 public:
  std::string tol_00 = "eliminate02";
  std::string tol_03 = "tool08";
  std::string tol_03_2 = "combo1";
  std::string tol_04 = "tool06";
  std::string tol_05 = "tool07";
  std::string tol_06 = "tool03";
  std::string tol_07 = "tool02";
  std::string tol_07_2 = "元素改变";
  std::string tol_08 = "tool01";
  std::string tol_09 = "tool04";
  std::string timeUp = "timing";
  std::string gameFail = "fail";
  std::string gameVictory = "victory";
  std::string rewordItem = "give";
  std::string gameFailItem = "timefail";
  std::string gameWinStar = "获得钥匙";
  std::string boxEffect = "抽奖物品出现";
  std::vector<std::string> combos{"combo1", "combo2", "combo3", "combo4",  "combo5", "combo6",
                                  "combo7", "combo8", "combo9", "combo10", "combo11"};
  std::string collect1 = "collect1";
  std::string collect2 = "collect2";
  std::string collect3 = "collect3";
  std::string putup = "putup";

  // The sound of a combo count: 1 to 10 their own, above 10 the eleventh.
  const std::string& Combo(int count) const;
  // Plays the level table's sound for a purpose (&GameSoundData::tol_00); nothing outside a level.
  static void Play(std::string GameSoundData::* which);
  static void PlayCombo(int count);
  std::vector<std::string> AllNames() const;

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

class SoundClip : public engine::Component {
 public:
  std::string sound;
  void PlaySound() const;
};

}  // namespace larder
