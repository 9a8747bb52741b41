#pragma once

#include <string>

#include "log/logparams.h"
#include "platform/regional.h"

// The fee dialog's OK: removes the blanks from every text (each cut to 31
// characters first), then checks them in order. Returns false at the first
// failed check; the blanks stay removed either way.
bool CheckFees(TFeeSchedule& fees, const TRegional& regional);

// The restore copy the dialog takes when it is shown: each text cut to 15 characters.
TFeeSchedule FeeRestoreCopy(const TFeeSchedule& fees);
