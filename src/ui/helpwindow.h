#pragma once

#include <QWidget>

#include "platform/services.h"

class QTextBrowser;

// The compiled help pages (help.rcc) installed with the programs,
// share/tickwell next to bin/; a build keeps them in the same place relative
// to its program.
QString ProgramHelpFile();

// The program's own help, in a window of its own, opened at the topic of a
// context number: 0 Contents, 1 Quick Start, 3 Service Fees, 5 Auto Run.
// The pages are those of the program's language (as its translation file
// names it, "de"; empty for English): a page that language has none of is
// shown in English, and a link from either leads to the page of the language
// again where there is one. It reads them from pages, the compiled help
// file, which it puts at qrc:/help/ when help is first shown (most runs never
// show it) and takes away again when it goes.
class THelpWindow : public QWidget, public IHelp {
  Q_OBJECT

 public:
  explicit THelpWindow(const QString& language = QString(), const QString& pages = ProgramHelpFile(),
                       QWidget* parent = nullptr);
  ~THelpWindow() override;
  void ShowHelp(int context) override;
  // The resource page of a context number (Contents for an unknown one).
  static QString TopicUrl(int context, const QString& language = QString());
  // The page of a help page's file name ("fees.html") in the language, the
  // English one where the language has no such page.
  static QString PageUrl(const QString& page, const QString& language);

 private:
  QTextBrowser& Browser();

  QString Language_;
  QString Pages_;
  bool PagesLoaded_ = false;
  QTextBrowser* Browser_ = nullptr;
};
