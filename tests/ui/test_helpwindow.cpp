/*
 * Checks the help window together with the pages of the compiled help file it reads. One group of
 * tests opens a window, asks for a topic by context number and looks at what its text browser then
 * holds. The other reads the pages directly from the resource system and checks their links, their
 * anchors and their worked example. The direct readers depend on initTestCase, which leaves the
 * help file registered for the rest of the run until cleanupTestCase lets it go.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

#include "ui/helpwindow.h"

namespace {

// Links are kept with their page so that they can be checked after all pages are read, when a
// failure must still say where the link stands.
struct TLink {
  QString Page;  // the page the link stands on
  QUrl Target;   // resolved against that page
};

// The last part of the path, without folder or fragment: "qrc:/help/de/cost.html#forecast" gives
// "cost.html".
QString PageName(const QUrl& url) { return url.path().section('/', -1); }

// Loads a help page into a document the way the window does, so that
// relative links resolve against the page.
void LoadPage(QTextDocument& doc, const QUrl& url) {
  // The path of "qrc:/help/fees.html" is "/help/fees.html"; a colon before it makes the resource
  // name that QFile opens.
  QFile file(":" + url.path());
  // A failed check returns from this helper only. The test is marked failed, but its caller goes
  // on with an empty document.
  QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(url.toString()));
  doc.setMetaInformation(QTextDocument::DocumentUrl, url.toString());
  doc.setHtml(QString::fromUtf8(file.readAll()));
}

// Adds to both containers without clearing them. Links come in document order and stay as written,
// mostly relative, so the caller has to resolve them against the page's URL.
void CollectAnchors(const QTextDocument& doc, QList<QUrl>* hrefs, QSet<QString>* names) {
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (!format.isAnchor()) continue;
      for (const QString& name : format.anchorNames()) names->insert(name);
      // An anchor with a name but no href is only a target and must not count as a link; one with
      // both is entered in both containers.
      if (!format.anchorHref().isEmpty()) hrefs->append(QUrl(format.anchorHref()));
    }
  }
}

// Looks in the top folder only, so pages in language folders such as de are not listed. The list
// is empty while the help file is not registered.
QStringList HelpPages() { return QDir(":/help").entryList({"*.html"}, QDir::Files, QDir::Name); }

// The lines of the <pre> blocks of a help page, trailing blanks removed.
QList<QStringList> PreformattedBlocks(const QString& page) {
  QFile file(":/help/" + page);
  // An unreadable page gives no blocks; the caller then finds no matching block and fails there.
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString html = QString::fromUtf8(file.readAll());
  QList<QStringList> blocks;
  // The lazy match ends each block at its own closing tag; a greedy one would run from the first
  // block to the last. The dot has to match line ends because the blocks span lines.
  static const QRegularExpression pre("<pre>(.*?)</pre>", QRegularExpression::DotMatchesEverythingOption);
  for (auto it = pre.globalMatch(html); it.hasNext();) {
    // The text is raw HTML, with entities left as they are. A line end right after the tag would
    // make an empty first line, and the searches by first line below would miss the block.
    QStringList lines = it.next().captured(1).split('\n');
    for (QString& line : lines) {
      while (line.endsWith(' ')) line.chop(1);
    }
    blocks.append(lines);
  }
  return blocks;
}

// A report as the program writes it, CR LF and trailing blanks removed.
QStringList ReportLines(const QString& name) {
  QFile file(QString(TICKWELL_TEST_DATA) + "/" + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // A file ending in CR LF splits into one empty string too many: "A\r\nB\r\n" gives "A", "B" and
  // "". The next line drops it, which also turns an empty file into an empty list.
  QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QString& line : lines) {
    while (line.endsWith(' ')) line.chop(1);
  }
  return lines;
}

}  // namespace

class TestHelpWindow : public QObject {
  Q_OBJECT

 private slots:
  // The pages come from the compiled help file, read when help is first
  // shown, not when the window is made, and let go with the window.
  void initTestCase() {
    QVERIFY(!QFile::exists(":/help/contents.html"));
    {
      // The inner scope destroys the window before the last check, which needs its registration of
      // the pages to be gone.
      THelpWindow window({}, TICKWELL_HELP_FILE);
      QVERIFY(!QFile::exists(":/help/contents.html"));
      window.ShowHelp(0);
      QVERIFY(QFile::exists(":/help/contents.html"));
      QVERIFY(QFile::exists(":/help/de/contents.html"));
      QCOMPARE(window.findChild<QTextBrowser*>()->documentTitle(), QString("Contents"));
    }
    QVERIFY(!QFile::exists(":/help/contents.html"));
    // The tests below read the pages themselves too.
    QVERIFY(QResource::registerResource(TICKWELL_HELP_FILE));
  }
  // Between initTestCase and here the pages exist whether or not a window has loaded them, so
  // loading on first use can be tested only in initTestCase, before it registers the file.
  void cleanupTestCase() { QResource::unregisterResource(TICKWELL_HELP_FILE); }

  void OpensTheTopicOfEachContext_data() {
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addRow("contents") << 0 << "contents.html"
                              << "Contents";
    QTest::addRow("quick start") << 1 << "quickstart.html"
                                 << "Quick Start";
    QTest::addRow("service fees") << 3 << "fees.html"
                                  << "Service Fees";
    QTest::addRow("auto run") << 5 << "autorun.html"
                              << "Auto Run";
    QTest::addRow("connection") << 7 << "connection.html"
                                << "Connection";
    QTest::addRow("unused 2") << 2 << "contents.html"
                              << "Contents";
    QTest::addRow("unused 4") << 4 << "contents.html"
                              << "Contents";
    QTest::addRow("negative") << -1 << "contents.html"
                              << "Contents";
    QTest::addRow("large") << 1000 << "contents.html"
                           << "Contents";
  }

  void OpensTheTopicOfEachContext() {
    QFETCH(int, context);
    QFETCH(QString, page);
    QFETCH(QString, title);
    THelpWindow window({}, TICKWELL_HELP_FILE);
    // Called through the interface, to show that a caller knowing only IHelp gets the window.
    IHelp& help = window;
    help.ShowHelp(context);
    auto* browser = window.findChild<QTextBrowser*>();
    QVERIFY(browser);
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QString("Tickwell Help"));
    QCOMPARE(browser->source(), QUrl("qrc:/help/" + page));
    QCOMPARE(browser->documentTitle(), title);
    // The static lookup has to agree with what the window opened: context 3 gives
    // "qrc:/help/fees.html" both ways, and 1000 gives the contents page.
    QCOMPARE(THelpWindow::TopicUrl(context), "qrc:/help/" + page);
    // The page really loaded: more than its title and link bar.
    QVERIFY(browser->toPlainText().size() > 500);
  }

  // A program without its help file says where it looked instead of a blank page.
  void MissingPagesAreSaid() {
    const QString missing = QDir::tempPath() + "/no-such-folder/help.rcc";
    // The pages are registered by the test itself at this point, so the message has to depend on
    // the window's own file and not on whether the pages happen to exist.
    THelpWindow window({}, missing);
    window.ShowHelp(0);
    QCOMPARE(window.findChild<QTextBrowser*>()->toPlainText(), "The help pages cannot be read from " + missing + ".");
  }

  void ShowingAgainMovesToTheNewTopic() {
    THelpWindow window({}, TICKWELL_HELP_FILE);
    window.ShowHelp(3);
    window.ShowHelp(5);
    auto* browser = window.findChild<QTextBrowser*>();
    QCOMPARE(browser->documentTitle(), QString("Auto Run"));
    // A way back shows that the second topic was added to the browser's history and did not
    // replace the first.
    QVERIFY(browser->isBackwardAvailable());
  }

  // Esc and Ctrl+W close the window, with the focus in its page.
  void KeysCloseTheWindow_data() {
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addRow("Esc") << QKeyCombination(Qt::Key_Escape);
    QTest::addRow("Ctrl+W") << QKeyCombination(Qt::ControlModifier, Qt::Key_W);
  }
  void KeysCloseTheWindow() {
    QFETCH(QKeyCombination, keys);
    THelpWindow window({}, TICKWELL_HELP_FILE);
    window.ShowHelp(0);
    window.activateWindow();
    // Setting the focus takes effect only in an active window, so the test waits for that before
    // it sends keys.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* browser = window.findChild<QTextBrowser*>();
    browser->setFocus();
    QTest::keyClick(browser, keys.key(), keys.keyboardModifiers());
    QVERIFY(!window.isVisible());
  }

  void EveryLinkResolves() {
    const QStringList pages = HelpPages();
    QVERIFY(pages.contains("contents.html"));
    QList<TLink> links;
    // Filled for all pages before a link is checked, since a link may point to an anchor on a page
    // that is read later.
    QHash<QString, QSet<QString>> namesByPage;
    for (const QString& page : pages) {
      const QUrl url("qrc:/help/" + page);
      QTextDocument doc;
      LoadPage(doc, url);
      QVERIFY2(!doc.metaInformation(QTextDocument::DocumentTitle).isEmpty(), qPrintable(page + " has no title"));
      QList<QUrl> hrefs;
      CollectAnchors(doc, &hrefs, &namesByPage[page]);
      QVERIFY2(!hrefs.isEmpty(), qPrintable(page + " links nowhere"));
      // A bare "#name" resolves to the page it stands on, so links within a page are checked the
      // same way as links between pages.
      for (const QUrl& href : hrefs) links.append({page, url.resolved(href)});
    }
    for (const TLink& link : links) {
      const QString where = link.Page + " -> " + link.Target.toString();
      // Links have to stay inside the help file; a web address fails here.
      QCOMPARE(link.Target.scheme(), QString("qrc"));
      QVERIFY2(QFile::exists(":" + link.Target.path()), qPrintable(where));
      if (link.Target.hasFragment())
        QVERIFY2(namesByPage.value(PageName(link.Target)).contains(link.Target.fragment()),
                 qPrintable(where + ": no such anchor"));
    }
  }

  void EveryPageIsReachableFromContents() {
    // A page is marked as seen when it is queued, not when it is read. Pages that link to each
    // other are thus queued once and the loop ends.
    QSet<QString> seen{"contents.html"};
    QStringList queue{"contents.html"};
    while (!queue.isEmpty()) {
      const QUrl url("qrc:/help/" + queue.takeFirst());
      QTextDocument doc;
      LoadPage(doc, url);
      QList<QUrl> hrefs;
      QSet<QString> names;
      CollectAnchors(doc, &hrefs, &names);
      for (const QUrl& href : hrefs) {
        // The fragment is dropped, so links to different anchors of one page count as one page.
        const QString page = PageName(url.resolved(href));
        if (!seen.contains(page)) {
          seen.insert(page);
          queue.append(page);
        }
      }
    }
    for (const QString& page : HelpPages()) QVERIFY2(seen.contains(page), qPrintable(page + " cannot be reached"));
  }

  // The worked example in the help is the report the program writes for it.
  void ExampleReportMatchesTheWriter() {
    const QStringList report = ReportLines("three_sessions_by_date.log");
    // Also catches a report that could not be read, which would be an empty list.
    QCOMPARE(report.size(), 17);
    QList<QStringList> files = PreformattedBlocks("files.html");
    const auto whole =
        std::find_if(files.begin(), files.end(), [](const QStringList& b) { return b.value(0).startsWith("SERVICE"); });
    QVERIFY(whole != files.end());
    QCOMPARE(*whole, report);
    QList<QStringList> fees = PreformattedBlocks("fees.html");
    const auto billing = std::find_if(fees.begin(), fees.end(),
                                      [](const QStringList& b) { return b.value(0).startsWith("BILLING CYCLE"); });
    QVERIFY(billing != fees.end());
    QCOMPARE(*billing, report.mid(4, 3));
  }

  // Under German every topic opens at its German page.
  void GermanShowsTheGermanPages_data() {
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addRow("contents") << 0 << "contents.html"
                              << "Inhalt";
    QTest::addRow("quick start") << 1 << "quickstart.html"
                                 << "Schnellstart";
    QTest::addRow("service fees") << 3 << "fees.html"
                                  << "Dienstgebühren";
    QTest::addRow("auto run") << 5 << "autorun.html"
                              << "Autostart";
    QTest::addRow("connection") << 7 << "connection.html"
                                << "Verbindung";
    QTest::addRow("history") << 9 << "history.html"
                             << "Verlauf und Anteile";
    QTest::addRow("unknown") << 1000 << "contents.html"
                             << "Inhalt";
  }
  void GermanShowsTheGermanPages() {
    QFETCH(int, context);
    QFETCH(QString, page);
    QFETCH(QString, title);
    THelpWindow window("de", TICKWELL_HELP_FILE);
    window.ShowHelp(context);
    auto* browser = window.findChild<QTextBrowser*>();
    QCOMPARE(browser->source(), QUrl("qrc:/help/de/" + page));
    QCOMPARE(browser->documentTitle(), title);
    QCOMPARE(THelpWindow::TopicUrl(context, "de"), "qrc:/help/de/" + page);
  }

  // A link on a German page leads to the German page, at its anchor.
  void GermanLinksStayGerman() {
    THelpWindow window("de", TICKWELL_HELP_FILE);
    window.ShowHelp(0);
    auto* browser = window.findChild<QTextBrowser*>();
    // Stands in for a click: the browser resolves the relative address against the current page,
    // here qrc:/help/de/contents.html.
    browser->setSource(QUrl("cost.html#forecast"));
    QCOMPARE(browser->source(), QUrl("qrc:/help/de/cost.html#forecast"));
    QCOMPARE(browser->documentTitle(), QString("Was die Zeit kostet"));
  }

  // A page the language has none of is the English one; a link from it leads
  // back to the language's pages where it has them.
  void APageALanguageLacksIsEnglish() {
    THelpWindow window("xx", TICKWELL_HELP_FILE);
    window.ShowHelp(0);
    auto* browser = window.findChild<QTextBrowser*>();
    QCOMPARE(browser->source(), QUrl("qrc:/help/xx/contents.html"));
    QCOMPARE(browser->documentTitle(), QString("Xx Contents"));
    window.ShowHelp(1);
    // The same window moves from the xx folder to the English one, as the choice is made for each
    // page and not once for the window.
    QCOMPARE(browser->source(), QUrl("qrc:/help/quickstart.html"));
    QCOMPARE(browser->documentTitle(), QString("Quick Start"));
    browser->setFocus();
    // The link bar of the English page: Contents, which the language has.
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    // Relative to the English page the link means qrc:/help/contents.html; the window has to turn
    // it into the page of its language.
    QCOMPARE(browser->source(), QUrl("qrc:/help/xx/contents.html"));
    // And from there to the Quick Start it lacks.
    browser->setSource(QUrl("quickstart.html"));
    QCOMPARE(browser->source(), QUrl("qrc:/help/quickstart.html"));
    QCOMPARE(THelpWindow::TopicUrl(1, "xx"), QString("qrc:/help/quickstart.html"));
    // A language without any folder is treated like one that lacks the page.
    QCOMPARE(THelpWindow::TopicUrl(1, "nosuch"), QString("qrc:/help/quickstart.html"));
  }

  void FollowingALinkStaysInTheWindow() {
    THelpWindow window({}, TICKWELL_HELP_FILE);
    window.ShowHelp(0);
    auto* browser = window.findChild<QTextBrowser*>();
    browser->setFocus();
    // The link bar leads every page: Contents, then Quick Start.
    QTest::keyClick(browser, Qt::Key_Tab);
    // The first Tab selects Contents and this one Quick Start; Return then follows the selected
    // link.
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    QCOMPARE(browser->source(), QUrl("qrc:/help/quickstart.html"));
    QCOMPARE(browser->documentTitle(), QString("Quick Start"));
  }
};

// The window is a widget, so the tests need the application object this macro creates. The moc
// file is included below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestHelpWindow)
#include "test_helpwindow.moc"
