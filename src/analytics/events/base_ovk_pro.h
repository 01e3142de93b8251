// BaseOvkPro is the base of every analytics payload: one object per event, whose text form is the event name and
// whose public fields are the event's properties. The data-agent bridge completes it (the payload's own
// last-moment filling, then the base fields below), lets it veto the send, and sends the name with the text.
// A payload is made by its sender and used once; the purchase payload is kept by the billing bridge until the
// purchase's outcome is known.
#pragma once

#include <string>

#include <boost/describe.hpp>

#include "analytics/ports.h"

namespace larder {

class BaseOvkPro {
 public:
  int level_id = 0;
  int current_energy = 0;
  int current_coin = 0;
  int current_star = 0;
  int isdebug = 0;

  virtual ~BaseOvkPro() = default;
  // The event name.
  virtual std::string ToString() const = 0;
  virtual void OnBeforeTrack(const AnalyticsLinks& /*links*/) {}
  virtual bool CheckTrackParams() const { return true; }

  void UpdateBaseParams(const AnalyticsLinks& links, bool isDebug);
};

BOOST_DESCRIBE_STRUCT(BaseOvkPro, (), (level_id, current_energy, current_coin, current_star, isdebug))

}  // namespace larder
