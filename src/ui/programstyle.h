#pragma once

#include <QProxyStyle>

// The application's style with the toolbar extension arrows read as PNG
// pictures. The menu bar asks for one when it is made, and the plain style
// adds its picture files to an icon without naming their format: Qt then
// loads every image plugin (and Qt Svg and libjpeg with them) to learn what
// the files are. Right to left, a push button's text stands beside its icon,
// as it does left to right. Everything else is the style's own.
class TProgramStyle : public QProxyStyle {
 public:
  // The style the application would use without this one.
  explicit TProgramStyle(const QString& key);

  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};
