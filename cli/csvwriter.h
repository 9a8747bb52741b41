#pragma once

#include <string>
#include <string_view>

// One text field of an RFC 4180 record: quoted when it holds a comma, a
// quote, a CR or an LF, with its quotes doubled. A text that a spreadsheet
// would run as a formula (one that starts with =, +, -, @, a tab or a CR) is
// given a leading apostrophe first, which keeps it text.
std::string CsvField(std::string_view text);
