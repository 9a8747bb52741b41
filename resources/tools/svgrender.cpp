// Renders an SVG picture to a PNG of a given square size. Used at build time
// for the icon theme's fixed sizes, and by hand to look at the pictures.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  bool sizeOk = false;
  const int size = args.size() == 4 ? args[3].toInt(&sizeOk) : 0;
  if (!sizeOk || size <= 0 || size > 4096) {
    std::fputs("usage: tickwell-svgrender IN.svg OUT.png SIZE\n", stderr);
    return 2;
  }
  QSvgRenderer renderer(args[1]);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "tickwell-svgrender: cannot read %s\n", qPrintable(args[1]));
    return 1;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  if (!image.save(args[2], "PNG")) {
    std::fprintf(stderr, "tickwell-svgrender: cannot write %s\n", qPrintable(args[2]));
    return 1;
  }
  return 0;
}
