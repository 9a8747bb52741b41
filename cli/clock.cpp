/*
 * Supplies the clock for one run: the machine's time when there is no override, otherwise a single
 * fixed moment. Both kinds set local time and epoch seconds together, so the two forms describe
 * the same instant.
 */
#include "cli/clock.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "cli/commands.h"

const char* const NowVariable = "TICKWELL_LOG_NOW";

namespace {

class TFixedClock : public TToolClock {
 public:
  explicit TFixedClock(TToolMoment now) : Now_(now) {}
  TToolMoment Moment() override { return Now_; }

 private:
  TToolMoment Now_;
};

// The machine's clock, read once for both forms of a moment.
class TSystemToolClock : public TToolClock {
 public:
  TToolMoment Moment() override {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    TToolMoment moment;
    moment.Local = LocalDateTime(now.tv_sec, now.tv_nsec);
    moment.EpochSeconds = now.tv_sec;
    return moment;
  }
};

}  // namespace

std::unique_ptr<TToolClock> MakeToolClock(const char* nowOverride) {
  // Only a null pointer selects the machine's clock; a variable that is set goes to the parser.
  if (!nowOverride) return std::make_unique<TSystemToolClock>();
  const std::optional<TIsoMoment> given = ParseIsoMoment(nowOverride);
  if (!given) {
    throw EUsageError(
        std::string(NowVariable) +
        " takes \"YYYY-MM-DD hh:mm:ss\", with its offset from UTC (\"+01:00\", \"Z\") where needed, not " +
        Quoted(nowOverride));
  }
  TToolMoment now;
  now.Local = given->Local;
  // A given offset settles the instant without the zone's rules: 12:00:00 at 3600 seconds east
  // becomes the epoch seconds of 11:00:00 UTC.
  if (given->EastSeconds) {
    now.EpochSeconds = WallEpochSeconds(given->Local) - *given->EastSeconds;
  } else {
    // Without an offset the time zone decides, and a local time it skips has no epoch value, so it
    // is refused.
    const std::optional<std::int64_t> epoch = LocalToEpochSeconds(given->Local);
    if (!epoch)
      throw EUsageError(std::string(NowVariable) + ": " + Quoted(nowOverride) + " does not occur in this time zone");
    now.EpochSeconds = *epoch;
  }
  return std::make_unique<TFixedClock>(now);
}
