#pragma once

#include <string>
#include <vector>

#include "timing/connection.h"

// One line of the Connection dialog's list.
struct TConnectionRow {
  std::string Id;
  std::string Text;  // "Home (Wi-Fi, metered, on line now)"
  // What a screen reader says of the line beside its text, and its tooltip:
  // that it is on line now, or why its name is missing.
  std::string Description;
  bool Checked = false;
  bool OnLine = false;
  bool operator==(const TConnectionRow&) const = default;
};

// The kind of connection as the user knows it, in the user's language: "Wi-Fi" for
// "802-11-wireless", "Mobile broadband" for "gsm" and so on; an unknown type
// as NetworkManager names it.
std::string ConnectionKind(const std::string& type);

// The list's lines: the known connections in their order, checked when
// chosen and marked when on line; then the ones on line that the list does
// not hold (yet); then the chosen ones that are neither (still being asked
// for, NetworkManager away, the connection deleted), so that an OK keeps
// them. A connection on line on a metered device is metered.
std::vector<TConnectionRow> ConnectionRows(const TConnectionList& known, const std::vector<TConnection>& active,
                                           const TConnectionChoice& choice);
