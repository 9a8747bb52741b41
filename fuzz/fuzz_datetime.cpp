// The date-time reader on any text, with any of the usual separators and a
// current year from the fuzzer. What it accepts must write out and read back
// to the same minute.

#include <cmath>

#include "fuzzsupport.h"
#include "platform/datetime.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const TRegional regional = PickRegional(data[0]);
  const int currentYear = 1 + (data[1] | (data[2] << 8)) % 9999;
  const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

  TDateTime tried = 0.0;
  const bool accepted = TryStrToDateTime(text, regional, currentYear, tried);
  TDateTime value = 0.0;
  bool thrown = false;
  try {
    value = StrToDateTime(text, regional, currentYear);
  } catch (const EConvertError& error) {
    thrown = true;
    FUZZ_CHECK(error.Message().find("is not a valid date and time") != std::string::npos);
  }
  FUZZ_CHECK(accepted != thrown);
  if (!accepted) return 0;
  FUZZ_CHECK(value == tried);
  FUZZ_CHECK(std::isfinite(value) && value >= 1.0);

  // Written as the report writes it and read back in the year it was
  // written: the same date and the same minute.
  int year = 0, month = 0, day = 0;
  DecodeDate(value, year, month, day);
  const std::string field = FormatDateTimeField(value, regional);
  FUZZ_CHECK(field.size() == 12 + 2 * regional.DateSeparator.size() + regional.TimeSeparator.size());
  TDateTime again = 0.0;
  FUZZ_CHECK(TryStrToDateTime(field, regional, year, again));
  int hour = 0, minute = 0, second = 0, ms = 0;
  DecodeTime(value, hour, minute, second, ms);
  FUZZ_CHECK(again == EncodeDateTime(year, month, day, hour, minute));
  return 0;
}
