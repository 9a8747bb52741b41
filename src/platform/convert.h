#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Whole number: optional sign, then digits, in the signed 32-bit range; the
// whole text must be taken. Throws EConvertError("'<text>' is not a valid integer value").
std::int32_t StrToInt(std::string_view text);
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// Real number: optional sign, digits with at most one decimal separator (at
// least one digit), optional exponent ('E' or 'e', optional sign, digits); the
// whole text must be taken. Throws
// EConvertError("'<text>' is not a valid floating point value").
long double StrToFloat(std::string_view text, std::string_view decimalSeparator);
std::optional<long double> TryStrToFloat(std::string_view text, std::string_view decimalSeparator);

// A fee text of a log's parameter file: a real number as TryStrToFloat reads
// it, with '.' or ',' as its decimal separator whatever the regional settings,
// so that a parameter file reads alike under every locale. Fee texts hold no
// thousands separators.
std::optional<long double> TryFeeToFloat(std::string_view text);
