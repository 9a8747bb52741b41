#pragma once

#include <QString>
#include <string>

// The program's texts are UTF-8 std::string; Qt's are QString.
inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string S(const QString& text) { return text.toStdString(); }
