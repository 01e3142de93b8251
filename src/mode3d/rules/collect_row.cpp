/*
 * Keeps the order of the collect row, where an element's index is its slot. Insert places an
 * element beside its kind, marks a finished triple and only then judges a loss. Marked elements
 * keep their slots until RemoveTriple or Remove takes them out, and the returned moves tell the
 * caller who shifts where.
 */
#include "mode3d/rules/collect_row.h"

#include <algorithm>

namespace mode3d {

int CollectRow::IndexOf(int handle) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].handle == handle) return static_cast<int>(i);
  }
  return -1;
}

// For a row A A B a new A gets slot 2 and a new C slot 3. The standing is not looked at, so
// collapsing or leaving elements also draw their kind.
int CollectRow::GetInsertIndex(std::string_view kind) const {
  for (size_t i = entries_.size(); i-- > 0;) {
    if (entries_[i].kind == kind) return static_cast<int>(i) + 1;
  }
  return Size();
}

std::vector<CollectRow::Move> CollectRow::ShiftFrom(int index) {
  std::vector<Move> moves;
  for (size_t i = static_cast<size_t>(std::max(index, 0)); i < entries_.size(); ++i) {
    moves.push_back({entries_[i].handle, static_cast<int>(i)});
  }
  return moves;
}

std::optional<CollectRow::Insertion> CollectRow::Insert(int handle, std::string kind) {
  // Full counts collapsing and leaving elements too, since they still occupy slots.
  if (Full() || Contains(handle)) return std::nullopt;
  Insertion result;
  result.slot = GetInsertIndex(kind);
  entries_.insert(entries_.begin() + result.slot, Entry{handle, std::move(kind), Standing::Waiting});
  result.shifts = ShiftFrom(result.slot + 1);
  // Marking comes before the loss check: if the seventh of 7 slots completes a triple, 4 elements
  // are left waiting and the row is not lost.
  result.triple = MarkTriple();
  result.lost = WaitingCount() >= capacity_;
  return result;
}

std::optional<std::array<int, 3>> CollectRow::MarkTriple() {
  for (size_t i = 0; i + 2 < entries_.size(); ++i) {
    const bool alike = entries_[i].kind == entries_[i + 1].kind && entries_[i].kind == entries_[i + 2].kind;
    // An element already collapsing or leaving cannot be used again, so a fourth alike beside a
    // collapsing triple waits for two more.
    const bool free =
        std::all_of(entries_.begin() + static_cast<ptrdiff_t>(i), entries_.begin() + static_cast<ptrdiff_t>(i + 3),
                    [](const Entry& e) { return e.standing == Standing::Waiting; });
    if (!alike || !free) continue;
    for (size_t k = i; k < i + 3; ++k) entries_[k].standing = Standing::Collapsing;
    return std::array<int, 3>{entries_[i].handle, entries_[i + 1].handle, entries_[i + 2].handle};
  }
  return std::nullopt;
}

std::vector<CollectRow::Move> CollectRow::RemoveTriple(const std::array<int, 3>& triple) {
  for (size_t i = 0; i + 2 < entries_.size(); ++i) {
    if (entries_[i].handle == triple[0] && entries_[i + 1].handle == triple[1] && entries_[i + 2].handle == triple[2]) {
      entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(i), entries_.begin() + static_cast<ptrdiff_t>(i + 3));
      // With a triple in slots 1 to 3 of five, the element from slot 4 is told to move to slot 1.
      return ShiftFrom(static_cast<int>(i));
    }
  }
  // The three no longer stand together: let go of whichever of them is still here.
  std::vector<Move> moves;
  for (int handle : triple) {
    if (Contains(handle)) moves = Remove(handle);
  }
  return moves;
}

std::vector<CollectRow::Move> CollectRow::Remove(int handle) {
  const int index = IndexOf(handle);
  if (index < 0) return {};
  entries_.erase(entries_.begin() + index);
  return ShiftFrom(index);
}

void CollectRow::MarkLeaving(int handle) {
  // The element stays in its slot, and nobody shifts, until Remove is called for it.
  if (const int index = IndexOf(handle); index >= 0) entries_[static_cast<size_t>(index)].standing = Standing::Leaving;
}

std::optional<int> CollectRow::LastWaiting() const {
  for (size_t i = entries_.size(); i-- > 0;) {
    if (entries_[i].standing == Standing::Waiting) return entries_[i].handle;
  }
  return std::nullopt;
}

std::vector<int> CollectRow::GetEleObjsById(std::string_view kind) const {
  std::vector<int> out;
  for (const auto& e : entries_) {
    if (e.kind == kind && e.standing == Standing::Waiting) out.push_back(e.handle);
  }
  return out;
}

int CollectRow::WaitingCount() const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.standing == Standing::Waiting; }));
}

}  // namespace mode3d
