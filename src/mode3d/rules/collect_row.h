// The row of collect slots as rules: which element stands in which slot, which three alike are collapsing,
// which one is on its way back to the heap, and when a full row loses. Every change keeps each element in the
// slot of its place in the row and answers the moves that the board then plays, so two elements never share a
// slot. Plain data over the board's element handles; the CollectQueue owns one.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mode3d {

class CollectRow {
 public:
  enum class Standing { Waiting, Collapsing, Leaving };
  struct Entry {
    int handle = 0;
    std::string kind;
    Standing standing = Standing::Waiting;
  };
  // An element that must go to another slot.
  struct Move {
    int handle = 0;
    int slot = 0;
  };
  struct Insertion {
    int slot = 0;
    std::vector<Move> shifts;                  // elements behind it, one slot on
    std::optional<std::array<int, 3>> triple;  // three alike now collapsing, in row order
    bool lost = false;                         // every slot holds a waiting element
  };

  explicit CollectRow(int capacity) : capacity_(capacity) {}

  int Capacity() const { return capacity_; }
  int Size() const { return static_cast<int>(entries_.size()); }
  bool Full() const { return Size() >= capacity_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  bool Contains(int handle) const { return IndexOf(handle) >= 0; }
  int SlotOf(int handle) const { return IndexOf(handle); }
  // One past the last element of the kind, or the end of the row: alike elements stand together.
  int GetInsertIndex(std::string_view kind) const;

  // Takes an element in, unless the row is full.
  std::optional<Insertion> Insert(int handle, std::string kind);
  // Lets go of a collapsing triple; the elements behind it close the gap.
  std::vector<Move> RemoveTriple(const std::array<int, 3>& triple);
  // Lets go of one element (back on the heap, or taken by the magnifier); those behind close the gap.
  std::vector<Move> Remove(int handle);
  // The element will leave: it no longer joins a triple, counts towards a loss or can be picked again.
  void MarkLeaving(int handle);

  // The last waiting element, for the gloves.
  std::optional<int> LastWaiting() const;
  std::vector<int> GetEleObjsById(std::string_view kind) const;
  int WaitingCount() const;

 private:
  int IndexOf(int handle) const;
  std::optional<std::array<int, 3>> MarkTriple();
  std::vector<Move> ShiftFrom(int index);

  int capacity_;
  std::vector<Entry> entries_;
};

}  // namespace mode3d
