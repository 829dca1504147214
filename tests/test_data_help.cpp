// The shipped help text against the windows it explains.
#include <QApplication>
#include <QFile>
#include <QTextBrowser>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <memory>

#include "Fakes.h"
#include "exercises/Registry.h"
#include "frame/ExerciseWindow.h"
#include "platform/Help.h"
#include "platform/Paths.h"

class TestDataHelp : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { paths::setProgramFolder(QStringLiteral(KB_SOURCE_DATA)); }
  void cleanupTestCase() { paths::setProgramFolder({}); }

  // Where "Verder" lies under the other run buttons it never shows while a
  // question is open, so the help must not send the child looking for it there.
  void namesEveryWindowWhoseVerderStaysHidden() {
    QFile f(QStringLiteral(KB_SOURCE_DATA "/Data/KwispelBol.html"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(f.readAll()));
    const QString text = doc.toPlainText().simplified();
    const QRegularExpression note(
        QStringLiteral("In ([0-9A-D, en]+) ligt de roze knop Verder onder de andere knoppen"));
    const QRegularExpressionMatch m = note.match(text);
    QVERIFY2(m.hasMatch(), "no note on the hidden Verder");
    QSet<QString> named;
    for (const QString& s : m.captured(1).split(QRegularExpression(QStringLiteral(",\\s*|\\s+en\\s+")),
                                                 Qt::SkipEmptyParts))
      named << s.trimmed();

    QSet<QString> hidden;
    for (const QString& n : exercises::windowNames()) {
      FakeShell shell;
      FakeMessageBoxes boxes;
      std::unique_ptr<QWidget> w(exercises::create(n, shell));
      auto* ew = dynamic_cast<frame::ExerciseWindow*>(w.get());
      QVERIFY2(ew, qPrintable(n));
      if (ew->features().pauseStack == frame::PauseStack::Bottom) hidden << n.right(2);
    }
    QCOMPARE(named, hidden);
  }

  // The shipped help is far within what the viewer lays out as written: it
  // shows the same document, drawn the same, as a plain browser makes of it.
  void shownAsWritten() {
    platform::showHelp(QStringLiteral(KB_SOURCE_DATA "/Data/KwispelBol.hlp"), nullptr, {});
    QTextBrowser* help = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("frmHelp") && w->isVisible()) help = w->findChild<QTextBrowser*>("txtHelp");
    QVERIFY(help);
    QTextBrowser plain;
    plain.resize(help->size());
    plain.setSource(QUrl::fromLocalFile(QStringLiteral(KB_SOURCE_DATA "/Data/KwispelBol.html")));
    QVERIFY(plain.toPlainText().contains(QStringLiteral("KwispelBol")));
    QCOMPARE(help->document()->toHtml(), plain.document()->toHtml());
    QCOMPARE(help->viewport()->grab().toImage(), plain.viewport()->grab().toImage());
    help->window()->close();
  }
};

QTEST_MAIN(TestDataHelp)
#include "test_data_help.moc"
