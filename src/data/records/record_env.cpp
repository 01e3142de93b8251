#include "data/records/record_env.h"

#include "engine/log.h"

namespace data {
namespace {

struct Bound {
  const SaveStore* store = nullptr;
  const engine::WallClock* clock = nullptr;
  bool warned = false;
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

engine::LocalTime RecordEnv::Now() {
  auto& s = State();
  if (s.clock) return s.clock->Now();
  if (!s.warned) {
    s.warned = true;
    engine::Log::Error("Records asked for the time with no clock bound");
  }
  return {};
}

}  // namespace data
