/*
 * Picks a font family from the installed names by a fixed order of preference.
 */
#include "platform/programfont.h"

#include <array>

namespace {

constexpr std::array<const char*, 9> Families{"Arial",         "Liberation Sans", "Arimo",
                                              "Albany AMT",    "Albany",          "Nimbus Sans",
                                              "Nimbus Sans L", "TeX Gyre Heros",  "Helvetica"};

}  // namespace

QString ProgramFontFamily(const QStringList& installed) {
  // Families is the outer loop, so its order decides, not that of installed.
  for (const char* family : Families) {
    for (const QString& name : installed) {
      if (name.compare(QLatin1String(family), Qt::CaseInsensitive) == 0) return name;
    }
  }
  // Also reached when installed is empty.
  return QStringLiteral("Arial");
}
