/*
 * Builds the lock overlay that covers a shelf and runs its countdown of lives. BuildLockOverlay
 * assembles the nodes, registers animator states numbered by life and hands the parts to a
 * GridGroupAd, leaving the overlay inactive until a positive life turns it on. CutLife and Destory
 * change the life, start the matching state and, at the end, leave the hiding to a delayed call.
 * The state names formatted here tie the builder to the playing methods, so both sides must change
 * together.
 */
#include "gameplay/board/grid_group_ad.h"

#include <fmt/format.h>

#include "data/config/rows/config_json.h"
#include "data/records/economy/daily_count_records.h"
#include "data/records/record_mgr.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/clip_set.h"
#include "engine/app/scene_drawer.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/shape.h"
#include "engine/physics_ray.h"
#include "engine/world.h"
#include "gameplay/board/board_types.h"
#include "gameplay/board/shelf.h"
#include "gameplay/ports.h"
#include "ui/kit/palette.h"
#include "ui/sound/sound_tables.h"

namespace larder {
namespace {

// Highest life with states of its own. Larger lives are clamped for the animation only: cutting
// from 12 plays xiaochu9 and then daiji9, while the label shows 11.
constexpr int kMaxLives = 9;

void EnsureLockClips(engine::World& world) {
  engine::ClipLibrary& clips = engine::ClipSet::Of(world);
  // Finding lock_idle stands for all three clips, because this function adds them together; later
  // calls for the same library leave at once.
  if (clips.Find("lock_idle")) return;
  auto idle = std::make_shared<engine::Clip>("lock_idle");
  idle->SetLoop(true);
  auto& y = idle->AddTrack("", engine::ClipChannel::Scale);
  y.Add(0, 1, engine::Ease::InOutSine);
  y.Add(0.8f, 1.06f, engine::Ease::InOutSine);
  y.Add(1.6f, 1);
  clips.Add(idle);
  auto cut = std::make_shared<engine::Clip>("lock_break");
  auto& r = cut->AddTrack("", engine::ClipChannel::EulerZ);
  r.Add(0, 0);
  r.Add(0.07f, 18);
  r.Add(0.14f, -16);
  r.Add(0.21f, 10);
  r.Add(0.3f, 0);
  auto& s = cut->AddTrack("", engine::ClipChannel::Scale);
  s.Add(0, 1, engine::Ease::OutQuad);
  s.Add(0.12f, 1.3f, engine::Ease::InOutQuad);
  s.Add(0.3f, 1);
  clips.Add(cut);
  auto open = std::make_shared<engine::Clip>("lock_open");
  auto& o = open->AddTrack("", engine::ClipChannel::Scale);
  o.Add(0, 1, engine::Ease::OutBack);
  o.Add(0.18f, 1.45f, engine::Ease::InBack);
  o.Add(0.45f, 0);
  clips.Add(open);
}

void Order(engine::Node& n, int order) { n.Add<engine::SortingOrder>().order = order; }

}  // namespace

GridGroupAd& BuildLockOverlay(engine::Node& shelf, glm::vec2 size) {
  engine::World& world = shelf.GetWorld();
  EnsureLockClips(world);
  engine::Node& root = shelf.AddChild("ad");
  // A shelf's origin is its top left corner with y pointing up, as in GridGroup::GetMinPos, so the
  // centre of a 300 by 200 shelf is (150, -100).
  root.SetLocalPosition({size.x * 0.5f, -size.y * 0.5f, -30});
  auto& ad = root.Add<GridGroupAd>();

  engine::Node& cover = root.AddChild("cover");
  cover.EnableRect();
  cover.SetSizeDelta(size - glm::vec2(14, 14));
  engine::ShapeStyle glass = engine::ShapeStyle::Gradient(engine::Color{0.93f, 0.95f, 0.98f, 0.78f},
                                                          engine::Color{0.80f, 0.86f, 0.92f, 0.82f}, 22);
  glass.outlineWidth = 5;
  glass.outlineColor = engine::Color{1, 1, 1, 0.9f};
  cover.Add<engine::Shape>(glass).raycastTarget = false;
  Order(cover, BoardOrder::kLock);
  auto& box = cover.Add<engine::BoxCollider>();
  // The collider takes the full footprint, 14 units wider and taller than the glass, so the
  // shelf's rim belongs to the lock too.
  box.size = {size.x, size.y, 40};
  cover.SetLayer(kAdLayer);

  engine::Node& lock = root.AddChild("lock");
  lock.SetLocalPosition({0, 6, -1});
  engine::Node& picture = lock.AddChild("picture");
  picture.EnableRect();
  picture.SetSizeDelta({120, 120});
  picture.Add<engine::Image>("lock").raycastTarget = false;
  Order(picture, BoardOrder::kLock + 1);
  engine::Node& bubble = lock.AddChild("count");
  bubble.EnableRect();
  bubble.SetSizeDelta({64, 64});
  bubble.SetLocalPosition({0, -24, -1});
  engine::ShapeStyle disc = engine::ShapeStyle::Gradient(engine::Color::Rgb(0xFFC93C), engine::Color::Rgb(0xFF9416));
  disc.kind = engine::ShapeKind::Circle;
  disc.outlineWidth = 4;
  disc.outlineColor = engine::Color::Rgb(0xFFFFFF);
  bubble.Add<engine::Shape>(disc).raycastTarget = false;
  Order(bubble, BoardOrder::kLock + 2);
  engine::Node& text = bubble.AddChild("text");
  text.EnableRect();
  text.SetSizeDelta({60, 52});
  auto& label = text.Add<engine::Label>();
  label.Style().size = 40;
  label.Style().weight = engine::FontWeight::Bold;
  label.Style().wrap = false;
  label.paint.outlineWidth = 3;
  label.paint.outlineColor = kit::ColorsOf(kit::Tone::Orange).lip;
  Order(text, BoardOrder::kLock + 3);

  engine::Node& badge = root.AddChild("video");
  badge.EnableRect();
  badge.SetSizeDelta({70, 70});
  // Measured from the overlay's centre: on a 300 by 200 shelf the badge lands at (106, 60), just
  // inside the top right corner.
  badge.SetLocalPosition({size.x * 0.5f - 44, size.y * 0.5f - 40, -2});
  badge.Add<engine::Image>("clapper_board").raycastTarget = false;
  Order(badge, BoardOrder::kLock + 4);
  badge.SetActive(false);

  auto& animator = lock.Add<engine::Animator>();
  engine::ClipLibrary& clips = engine::ClipSet::Of(world);
  for (int i = 1; i <= kMaxLives; ++i) animator.AddState(fmt::format("daiji{}", i), clips.Find("lock_idle"), 1, true);
  // Starts at 2 because the last life has its own ending: xiaochu1 opens the lock instead of
  // shaking it.
  for (int i = 2; i <= kMaxLives; ++i) animator.AddState(fmt::format("xiaochu{}", i), clips.Find("lock_break"));
  animator.AddState("xiaochu1", clips.Find("lock_open"));
  lock.Add<engine::ClipPlayer>();

  ad.skeleton = &lock;
  ad.adObject = &badge;
  ad.lifeLabel = &label;
  // GridGroup::HasAdBlock reads this node's active flag, so a shelf with a fresh overlay counts as
  // unblocked until SetLife or UpdateLife sees a positive life.
  root.SetActive(false);
  return ad;
}

void GridGroupAd::ShowCount() {
  if (lifeLabel) lifeLabel->SetText(life > 0 ? std::to_string(life) : "");
}

// Plays one state and then, if thenIdle is positive, returns to the idle state of that life. A
// thenIdle of 0 starts nothing afterwards, which suits lock_open because it ends at scale 0. The
// callback holds a Ref and tests it, since the lock may be gone by the time the clip ends.
void GridGroupAd::PlayOnce(const std::string& state, int thenIdle) {
  if (!skeleton || !skeleton->ActiveInHierarchy()) return;
  auto* player = skeleton->Get<engine::ClipPlayer>();
  if (!player) return;
  engine::Ref<engine::Node> lock = skeleton;
  player->Play(state, [lock, thenIdle] {
    if (lock && thenIdle > 0) {
      if (auto* a = lock->Get<engine::Animator>()) a->Play(fmt::format("daiji{}", std::min(thenIdle, kMaxLives)));
    }
  });
}

void GridGroupAd::HideLater() {
  // Half a second outlasts the 0.45 second lock_open clip. The host stays active until then, so
  // HasAdBlock still reports a block while the lock opens; the sound below starts at once.
  Delay(0.5f, [self = engine::Ref<GridGroupAd>(this)] {
    if (self) self->Host().SetActive(false);
  });
  if (SoundMgr* sounds = SoundMgr::Ins()) sounds->PlaySound(sounds->lockBreak);
}

void GridGroupAd::SetLife(int newLife) {
  life = newLife;
  // Activation has to come before the state is played, because the check below skips a lock that
  // is inactive in the hierarchy. A life of 0 or less does not hide the overlay here.
  if (life > 0) Host().SetActive(true);
  ShowCount();
  if (skeleton && skeleton->ActiveInHierarchy()) {
    if (auto* a = skeleton->Get<engine::Animator>()) a->Play(fmt::format("daiji{}", std::clamp(life, 1, kMaxLives)));
  }
}

// Only ever turns the overlay on; turning it off is left to HideLater, so the opening clip can be
// seen.
void GridGroupAd::UpdateLife() {
  if (life > 0) Host().SetActive(true);
  ShowCount();
}

// The animation is chosen from the life before the cut: at 3 it plays xiaochu3, goes on to daiji2
// and the label changes to 2. At 1 it plays xiaochu1, blanks the label and hides the overlay
// later.
void GridGroupAd::CutLife() {
  if (life > 1) {
    PlayOnce(fmt::format("xiaochu{}", std::min(life, kMaxLives)), life - 1);
  } else {
    PlayOnce("xiaochu1", 0);
    HideLater();
  }
  // UpdateADState returns early when there is no RecordMgr, so the badge is switched off here for
  // the last life.
  if (adObject && adObject->ActiveSelf() && life <= 1) adObject->SetActive(false);
  --life;
  UpdateLife();
  UpdateADState();
}

void GridGroupAd::Destory() {
  // Zeroed first so that UpdateLife blanks the label and does not activate the host again. The
  // node itself is hidden, not destroyed.
  life = 0;
  UpdateLife();
  PlayOnce("xiaochu1", 0);
  if (adObject) adObject->SetActive(false);
  HideLater();
}

void GridGroupAd::UpdateADState() {
  if (!RecordMgr::Ins() || !adObject) return;
  auto ads = GameplayPorts::Of(GetWorld()).Ads();
  // Binds the daily counter once, and only if this placement is among the restricted ones. Until a
  // match is found the list is searched again on each call, so an ads port that appears later is
  // still picked up.
  if (!badgeBound_ && ads) {
    for (const std::string& placement : ads->RestrictedPlacements()) {
      if (placement != unlock_container) continue;
      dailyCountData = RecordMgr::Ins()->dailyCountRecords->GetDailyCountData(unlock_container, true);
      if (auto* row = ConfigJson::Get("Video_Of_Level")) dailyCountData->SetMaxCount(row->GetIntVal());
      badgeBound_ = true;
    }
  }
  // Without a bound counter no daily limit applies, and the badge depends on the life and on a
  // video being ready.
  const bool show =
      life > 0 && ads && ads->HasVideo(unlock_container) && (!dailyCountData || !dailyCountData->IsMaxToday());
  adObject->SetActive(show);
}

}  // namespace larder
