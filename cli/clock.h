#pragma once

#include <cstdint>
#include <memory>

#include "platform/datetime.h"
#include "platform/services.h"

// One reading of the tool's clock.
struct TToolMoment {
  TDateTime Local = 0.0;  // the local date and time, as the report shows it
  // Whole seconds since 1970-01-01 00:00 UTC: what elapsed times are measured
  // in, since daylight saving and a change of time zone do not move it.
  std::int64_t EpochSeconds = 0;
};

class TToolClock : public IClock {
 public:
  // Both of one moment.
  virtual TToolMoment Moment() = 0;
  TDateTime Now() override { return Moment().Local; }
};

// The name of the environment variable that fixes the tool's clock, for tests.
extern const char* const NowVariable;

// The clock of one run: the machine's, or the moment nowOverride names (the
// value of NowVariable, null when it is not set): "YYYY-MM-DD hh:mm:ss" local
// time in the process's time zone, or followed by its offset from UTC
// ("+01:00", "-05:00", "Z") for an hour that the zone has twice. Throws
// EUsageError when the override is not such a moment.
std::unique_ptr<TToolClock> MakeToolClock(const char* nowOverride);
