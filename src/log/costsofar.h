#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "log/billing.h"
#include "log/entries.h"
#include "log/logparams.h"
#include "log/openlog.h"
#include "platform/datetime.h"
#include "platform/regional.h"

// The session being timed, as far as it has been counted.
struct TRunningSession {
  TDateTime Started = 0.0;  // 0.0: no session is pending
  std::array<std::int32_t, 4> Secs{};
  int ActiveTimer = -1;  // 0..3, -1 when no timer runs
};

// What the time on line has cost in the billing cycle under way, priced as
// the report prices its rows.
struct TCostSoFar {
  // The cycle that holds the moment asked about. Without a billing day one
  // cycle covers the whole log, from its oldest session to that moment's day.
  TDateTime CycleStart = 0.0;
  TDateTime CycleEnd = 0.0;  // exclusive
  bool HasBillingDay = false;
  std::array<std::int64_t, 4> Secs{};  // per timer, the pending session included
  std::int64_t TotalSecs() const { return Secs[0] + Secs[1] + Secs[2] + Secs[3]; }
  // Free seconds still unused on each timer and on all together; none where
  // the fee schedule gives no free hours. Never below zero.
  std::array<std::optional<std::int64_t>, 4> FreeLeft;
  std::optional<std::int64_t> CombinedFreeLeft;
  TBillingRow Cost;  // the charges so far, the monthly fee included
  // The charges at the cycle's end if the time on line goes on at the pace of
  // the days gone by; only with a billing day.
  std::optional<TBillingRow> Forecast;
  bool SessionCounted = false;  // the pending session falls in this cycle
};

// The figures at moment now for the first count entries of table (sorted
// newest first) and the pending session, which belongs, as in the report, to
// the cycle of its start.
TCostSoFar ComputeCostSoFar(const TEntryTable& table, int count, const TFeeSchedule& fees,
                            const TRunningSession& session, TDateTime now);

// The pending session as the clock has counted it so far.
TRunningSession RunningSessionOf(const TOpenLog& state);

// The figures' texts as the windows show them, money as the report prints it.
struct TCostTexts {
  // The cycle's first and last day, for a window that shows them in the
  // user's own date format (WindowDate).
  TDateTime CycleFirstDay = 0.0;
  TDateTime CycleLastDay = 0.0;
  std::array<std::string, 4> Used;
  std::array<std::string, 4> FreeLeft;  // "-" where there are no free hours
  std::string CombinedUsed;
  std::string CombinedFreeLeft;
  std::string Cost;      // "$13.64"
  std::string Forecast;  // "$20.00", "-" without a billing day
  // The parts of Cost: the monthly fee, each timer's charge ("-" for a timer
  // not billed on its own) and the combined charge ("-" without combined
  // free hours).
  std::string Monthly;
  std::array<std::string, 4> Charges;
  std::string CombinedCharge;
};
TCostTexts CostTexts(const TCostSoFar& figures, const TRegional& regional);
std::string MoneyText(double figure, const TRegional& regional);

// The free time left on the timer that runs: its own free hours when it has
// them, otherwise the combined ones; none when neither is given.
std::optional<std::int64_t> RunningFreeLeft(const TCostSoFar& figures, int activeTimer);

// "Cost so far $13.64", in the user's language.
std::string CostSoFarText(const TCostSoFar& figures, const TRegional& regional);

// The timer bar's tooltip, in the user's language: the cost so far and the free time left on the
// running timer (its own free hours, or the combined ones).
std::string CostTip(const TCostSoFar& figures, int activeTimer, const std::array<std::string, 4>& labels,
                    const TRegional& regional);
