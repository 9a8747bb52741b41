#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/regional.h"

// Where one converted field goes: "%d" stores an integer, "%f" a real, "%s" a text.
using TScanDest = std::variant<std::int32_t*, long double*, std::string*>;

// Splits input into typed fields under the control of format ("%d", "%f",
// "%s", blanks that only separate, literals that are searched for). Returns
// the number of destinations filled. A field that does not convert throws
// EConvertError; destinations filled before it keep their values. A
// destination of another kind than its conversion (or a null one) ends the
// scan without being written. Only the first 255 bytes of input and of format
// are looked at, cut so that no character is split.
std::int16_t ScanFields(std::string_view input, std::string_view format, std::initializer_list<TScanDest> destinations,
                        const TRegional& regional = DefaultRegional());
