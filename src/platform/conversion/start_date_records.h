// StartDateRecords is the base of records that count only within a window from their first use: the moment of
// that first use, kept in the record's own file.
#pragma once

#include <string>

#include "data/records/base_records.h"

namespace larder {

class StartDateRecords : public BaseRecords {
 public:
  static constexpr std::string_view DF = "yyyy-MM-dd HH:mm:ss";

  std::string sDate;  // empty until the first use

  // Stamps the first use (and saves) when it is not stamped yet.
  void UpdateStartDate();
  engine::LocalTime GetStartDateTime() const;
  // Stamps the first use, then whether at most `days` (with fractions) have passed since it.
  bool IsInDays(double days);
};

BOOST_DESCRIBE_STRUCT(StartDateRecords, (BaseRecords), (sDate))

}  // namespace larder
