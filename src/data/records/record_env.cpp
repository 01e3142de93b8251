/*
 * Holds the one process-wide pair of store and clock that records reach through static calls, and
 * brackets a group of writes on that store. Both pointers are borrowed: whoever calls Bind keeps
 * the two objects alive until Unbind.
 */
#include "data/records/record_env.h"

#include "data/serial/save_store.h"
#include "engine/log.h"

namespace larder {
namespace {

// Records that ask for the time with no manager alive get a fixed moment rather than the machine's clock.
class UnboundClock final : public engine::WallClock {
 public:
  engine::LocalTime Now() const override {
    if (!warned_) {
      warned_ = true;
      engine::Log::Error("Records asked for the time with no clock bound");
    }
    return {};
  }
  int64_t UtcMillis() const override { return 0; }

 private:
  mutable bool warned_ = false;
};

struct Bound {
  const SaveStore* store = nullptr;
  const engine::WallClock* clock = nullptr;
};

Bound& State() {
  static Bound bound;
  return bound;
}

}  // namespace

void RecordEnv::Bind(const SaveStore* store, const engine::WallClock* clock) {
  State().store = store;
  State().clock = clock;
}

void RecordEnv::Unbind() { State() = Bound{}; }

const SaveStore* RecordEnv::Store() { return State().store; }

const engine::WallClock& RecordEnv::Clock() {
  static const UnboundClock unbound;
  return State().clock ? *State().clock : unbound;
}

// The store is remembered here so that EndGroup reaches the same one that got BeginGroup, even
// when Bind or Unbind runs in between.
SaveGroup::SaveGroup() : store_(RecordEnv::Store()) {
  if (store_) store_->BeginGroup();
}

SaveGroup::~SaveGroup() {
  if (store_) store_->EndGroup();
}

}  // namespace larder
