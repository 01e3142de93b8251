/*
 * Places a round's heap, keeps the lists of what lies on it and answers the tools' queries from
 * those lists. Place has each entry built, positioned and turned, then hands the object to the
 * Init method of its type, which gives it its id and lists it. The Remove methods only take an
 * object off the lists; destroying its node is the caller's part. Collect and PopEle change the
 * tally first and then tell the view. The refs in the lists can be empty, so the queries test them
 * before use.
 */
#include "mode3d/board/ele_logic.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/world.h"
#include "mode3d/board/collect_queue.h"
#include "mode3d/board/ele_obj.h"
#include "mode3d/board/props.h"

namespace mode3d {
namespace {

// Refs that have gone empty are swept out in the same pass. An item that is not listed is no
// error, and RemoveEleObj relies on that: an element is in targets_ or in normals_, yet both are
// searched.
template <class T>
void Forget(std::vector<engine::Ref<T>>& list, const T* item) {
  std::erase_if(list, [item](const engine::Ref<T>& r) { return !r || r.Get() == item; });
}

}  // namespace

// The view is a plain pointer, and View() hands it out only while the owner ref holds, so the
// owner must not outlive the view.
void EleLogic::SetView(engine::Component& owner, BoardView& view) {
  viewOwner_ = &owner;
  view_ = &view;
}

void EleLogic::Place(const std::vector<HeapEntry>& entries, const ObjectBuilder& build) {
  engine::Node* parent = eleObjListParent.Get();
  // With no spawn points, k / n and k % n below would divide by zero, so nothing is built at all.
  if (!parent || posList.empty() || !build) return;
  engine::Random& rng = GetWorld().Rng();
  const size_t n = posList.size();
  for (size_t k = 0; k < entries.size(); ++k) {
    const HeapEntry& entry = entries[k];
    ClickObj* made = build(*parent, entry);
    // A refused entry still uses up its k, so the entries after it keep their spawn points.
    if (!made) continue;
    made->board = this;
    engine::Node& node = made->Host();
    const size_t round = k / n;  // each round over the spawn points starts one unit higher
    // With 4 points, entry 9 gets round 2 and point 1, so it starts two units above that point.
    node.SetLocalPosition(posList[k % n] + glm::vec3(0, static_cast<float>(round), 0));
    node.SetLocalEuler({rng.Range(0.0f, 360.0f), rng.Range(0.0f, 360.0f), rng.Range(0.0f, 360.0f)});
    if (auto* e = dynamic_cast<EleObj*>(made)) {
      InitEleObj(*e, entry);
    } else if (auto* p = dynamic_cast<PropObj*>(made)) {
      InitPropObj(*p, entry);
    } else if (auto* key = dynamic_cast<KeyObj*>(made)) {
      InitKeyObj(*key, entry);
    }
    // Comes after the position and the turn are set, so that the body starts from the node's final
    // pose.
    if (auto* body = made->Body()) body->SyncFromNode();
  }
}

void EleLogic::InitEleObj(EleObj& element, const HeapEntry& entry) {
  // Handles count up from 1 and are not given out again by this board; 0, the default of an
  // element, matches none that was set up here.
  element.SetUpData(entry.id, nextHandle_++);
  elements_.emplace_back(&element);
  (entry.target ? targets_ : normals_).emplace_back(&element);
}

void EleLogic::InitPropObj(PropObj& prop, const HeapEntry& entry) {
  prop.SetUpData(entry.id);
  props_.emplace_back(&prop);
}

void EleLogic::InitKeyObj(KeyObj& key, const HeapEntry& entry) {
  key.SetUpData(entry.id);
  keys_.emplace_back(&key);
}

// The tally takes the whole count in one call, the view hears of it one by one: a count of 3 gives
// three OnCollected calls.
void EleLogic::Collect(const std::string& kind, int count) {
  tally.RecEle(kind, count);
  for (int i = 0; i < count; ++i) {
    if (auto* v = View()) v->OnCollected(kind);
  }
}

void EleLogic::PopEle(const std::string& kind, int count) {
  // When the tally refuses, the view is not told either, so the two stay in step.
  if (!tally.PopEle(kind, count)) return;
  for (int i = 0; i < count; ++i) {
    if (auto* v = View()) v->OnUncollected(kind);
  }
}

void EleLogic::RowChanged(bool lost) {
  if (auto* v = View()) v->OnRowChanged(lost);
}

void EleLogic::RemoveEleObj(const EleObj& element) {
  Forget(elements_, &element);
  Forget(targets_, &element);
  Forget(normals_, &element);
  Forget(autoCollect_, &element);
}

void EleLogic::RemovePropObj(const PropObj& prop) { Forget(props_, &prop); }
void EleLogic::RemoveKeyObj(const KeyObj& key) { Forget(keys_, &key); }

EleObj* EleLogic::ByHandle(int handle) const {
  for (const auto& e : elements_) {
    if (e && e->handle == handle) return e.Get();
  }
  return nullptr;
}

std::vector<ClickObj*> EleLogic::GetClickObjs() const {
  std::vector<ClickObj*> out;
  for (const auto& e : elements_) {
    if (e && e->eleState == EleState::Col_Wait) out.push_back(e.Get());
  }
  for (const auto& p : props_) {
    if (p && p->eleState == EleState::Col_Wait) out.push_back(p.Get());
  }
  for (const auto& k : keys_) {
    if (k && k->eleState == EleState::Col_Wait) out.push_back(k.Get());
  }
  return out;
}

std::vector<EleObj*> EleLogic::GetRocketTarget() const {
  std::vector<EleObj*> live;
  for (const auto& e : normals_) {
    if (e) live.push_back(e.Get());
  }
  // The kind is that of a randomly drawn element, so a kind with 6 of 10 live elements comes up
  // six times in ten. Elements in the row are drawn from too, but only those waiting on the heap
  // are returned. If the drawn kind has fewer than three of these, the result is empty and no
  // other kind is tried; callers must expect that.
  if (live.empty()) return {};
  const std::string kind = live[static_cast<size_t>(GetWorld().Rng().Range(0, static_cast<int>(live.size())))]->eleid;
  std::vector<EleObj*> out;
  for (EleObj* e : live) {
    if (e->eleid == kind && e->eleState == EleState::Col_Wait) out.push_back(e);
    if (out.size() == 3) return out;
  }
  return {};
}

std::vector<EleObj*> EleLogic::GetAutoCollect(bool forceRefresh) {
  std::vector<EleObj*> out;
  // Without a refresh the last pick is given again, less the elements gone since, so it can hold
  // fewer than three.
  if (!forceRefresh) {
    for (const auto& e : autoCollect_) {
      if (e) out.push_back(e.Get());
    }
    return out;
  }
  autoCollect_.clear();
  const std::vector<std::string> unfinished = GetUnFinishEleId();
  if (unfinished.empty()) return out;
  const std::string& kind =
      unfinished[static_cast<size_t>(GetWorld().Rng().Range(0, static_cast<int>(unfinished.size())))];
  const CollectQueue* row = queue.Get();
  auto available = [&](const EleObj& e) {
    if (e.eleid != kind || e.flyingBack || e.taken) return false;
    if (e.eleState == EleState::Col_Wait) return true;
    return e.IsQueWait() && row && row->HasEleObj(e);
  };
  for (const auto& e : elements_) {
    if (e && available(*e)) out.push_back(e.Get());
    if (out.size() == 3) break;
  }
  const bool anyInRow = row && std::any_of(out.begin(), out.end(), [&](EleObj* e) { return row->HasEleObj(*e); });
  // Once one of the first three found stands in the row, the pick is rebuilt around the row: its
  // elements of the kind come first and the heap fills up to three. With one in the row, two come
  // from the heap.
  if (anyInRow) {
    out = row->GetEleObjsById(kind);
    std::erase_if(out, [](EleObj* e) { return e->taken; });
    for (const auto& e : elements_) {
      if (out.size() >= 3) break;
      if (e && e->eleid == kind && e->eleState == EleState::Col_Wait && !e->taken) out.push_back(e.Get());
    }
  }
  for (EleObj* e : out) autoCollect_.emplace_back(e);
  return out;
}

// Both axes are drawn separately, so the area is a square of six units a side: a = 1 and b = -1
// give the corner at +3, -3.
glm::vec3 PosCtrl::GenEleRecoverPos() const {
  engine::Random& rng = GetWorld().Rng();
  const float a = rng.Range(-1.0f, 1.0f);
  const float b = rng.Range(-1.0f, 1.0f);
  return eleRecoverFly + glm::vec3(3 * a, 0, 3 * b);
}

}  // namespace mode3d
