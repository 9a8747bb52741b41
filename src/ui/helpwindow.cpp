#include "ui/helpwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QResource>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The help's browser: every page it is sent to, by the window or by a link
// on a page, is the page of the window's language.
class THelpBrowser : public QTextBrowser {
 public:
  THelpBrowser(const QString& language, QWidget* parent) : QTextBrowser(parent), Language_(language) {}

 protected:
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
    // A page's own link is relative to the page it stands on.
    const QUrl target = name.isRelative() && source().isValid() ? source().resolved(name) : name;
    QUrl page = target;
    if (target.scheme() == "qrc" && target.path().startsWith("/help/")) {
      page = QUrl(THelpWindow::PageUrl(target.path().section('/', -1), Language_));
      page.setFragment(target.fragment());
    }
    QTextBrowser::doSetSource(page, type);
  }

 private:
  QString Language_;
};

}  // namespace

QString ProgramHelpFile() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + '/' + TICKWELL_HELP_FROM_PROGRAM);
}

THelpWindow::THelpWindow(const QString& language, const QString& pages, QWidget* parent)
    : QWidget(parent, Qt::Window), Language_(language), Pages_(pages) {
  setObjectName("HelpWindow");
  setWindowTitle(tr("Tickwell Help"));
  setAccessibleName(tr("Tickwell Help"));
  resize(560, 520);
  // Esc and Ctrl+W close it, as they close other help viewers.
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    auto* close = new QShortcut(keys, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
  }
}

THelpWindow::~THelpWindow() {
  if (PagesLoaded_) QResource::unregisterResource(Pages_);
}

// The browser is made when help is first asked for: most runs never show it.
QTextBrowser& THelpWindow::Browser() {
  if (Browser_ == nullptr) {
    Browser_ = new THelpBrowser(Language_, this);
    Browser_->setObjectName("HelpBrowser");
    Browser_->setAccessibleName(tr("Help page"));
    // Pages link to each other inside the window; a link to the web, should a
    // page ever carry one, goes to the desktop's browser instead.
    Browser_->setOpenExternalLinks(true);
    // Pages read better in the regular weight of the program's bold font.
    QFont text = Browser_->font();
    text.setBold(false);
    Browser_->setFont(text);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser_);
  }
  return *Browser_;
}

QString THelpWindow::PageUrl(const QString& page, const QString& language) {
  if (!language.isEmpty() && QFile::exists(":/help/" + language + "/" + page))
    return "qrc:/help/" + language + "/" + page;
  return "qrc:/help/" + page;
}

QString THelpWindow::TopicUrl(int context, const QString& language) {
  switch (context) {
    case 1:
      return PageUrl("quickstart.html", language);
    case 3:
      return PageUrl("fees.html", language);
    case 5:
      return PageUrl("autorun.html", language);
    case 7:
      return PageUrl("connection.html", language);
    case 9:
      return PageUrl("history.html", language);
    default:
      return PageUrl("contents.html", language);
  }
}

void THelpWindow::ShowHelp(int context) {
  if (!PagesLoaded_) PagesLoaded_ = QResource::registerResource(Pages_);
  if (PagesLoaded_)
    Browser().setSource(QUrl(TopicUrl(context)));
  else  // a program copied without its pages says so rather than open blank
    Browser().setPlainText(tr("The help pages cannot be read from %1.").arg(QDir::toNativeSeparators(Pages_)));
  show();
  raise();
  activateWindow();
}
