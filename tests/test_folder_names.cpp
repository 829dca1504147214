// The program in folders whose names are no UTF-8 (Latin-1 bytes, as old zip
// files unpack): it finds its lists, pictures, sounds and help all the same,
// whatever the locale says. The test copies itself and the shipped data into
// such folders and runs there again, as the program would be run.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "Fakes.h"
#include "Fixtures.h"
#include "Widgets.h"
#include "platform/DataFile.h"
#include "platform/ImageBox.h"
#include "platform/VbTimer.h"
#include "shell/Programma.h"

namespace {
const char* const kInFolder = "KB_IN_FOLDER";

const std::vector<std::vector<const char*>> kChains = {
    {"1A", "1B", "1C"}, {"2A", "2B", "2C"}, {"3A", "3B", "3C"}, {"4A", "4B", "4C"},
    {"5A", "5B", "5C"}, {"6A", "6B", "6C", "6D"}, {"7A", "7B", "7C"}, {"8A"}};

bool readable(const QString& path) { return platform::datafile::read(path, platform::datafile::kMaxSound).has_value(); }

// Runs `command` (argv[0] found on PATH) with the current directory as it is,
// which QProcess leaves alone; its output goes to ours.
int run(const QString& command, const QStringList& args, const QProcessEnvironment& env = {}) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedChannels);
  if (!env.isEmpty()) p.setProcessEnvironment(env);
  p.start(command, args);
  if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit) return -1;
  return p.exitCode();
}
}  // namespace

// What each window of the whole program found, with its folders as given
// (empty: as the system gives them), after "Starten" and the help icon.
QStringList found(const QString& folder) {
  QStringList out;
  tst::ProgramWalk walk(folder);
  shell::Programma& p = walk.p;
  const auto pictures = [](QWidget* w) {
    int n = 0;
    for (ImageBox* b : w->findChildren<ImageBox*>()) n += !b->picture().isNull();
    return n;
  };
  const auto music = walk.players.last(platform::MediaPlayer::Kind::Music);
  out << QStringLiteral("menu: %1 pictures, music %2").arg(pictures(p.menu())).arg(music && readable(music->file));
  for (size_t n = 0; n < kChains.size(); ++n) {
    walk.openExercise(int(n + 1));
    for (const char* v : kChains[n]) {
      QPointer<QWidget> w = tst::visibleWindow(QStringLiteral("frmKwispelBol") + v);
      if (!w) return out << QStringLiteral("no window ") + v;
      tst::click(w, "cmdStarten");
      tst::click(w, "imgHelp");
      tst::processAll();
      int sounds = 0;
      for (const QByteArray& s : walk.sound.played) sounds += !s.isEmpty();
      out << QStringLiteral("%1: %2 pictures, %3 sounds, help %4, boxes: %5")
                 .arg(v)
                 .arg(pictures(w))
                 .arg(sounds)
                 .arg(!walk.help.opened.isEmpty() &&
                      readable(QString(walk.help.opened.last()).replace(QLatin1String(".hlp"), QLatin1String(".html"))))
                 .arg(walk.boxes.shown.empty() ? QString() : walk.boxes.last().text);
      walk.sound.played.clear();
      walk.boxes.shown.clear();
      walk.verder(w);
    }
  }
  return out;
}

// What the copy checks: run in its folder without being told where it is, it
// finds what the program finds in the folder it was built in.
class InFolder : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void everyWindowFindsItsFiles() {
    const QStringList there = found(QString());
    const QStringList built = found(QStringLiteral(KB_BIN_DIR));
    // The build folder's own walk shows everything and no box.
    QVERIFY2(std::count_if(built.cbegin(), built.cend(), [](const QString& l) { return l.endsWith("help 1, boxes: "); }) == 23 &&
                 built.first().endsWith(QLatin1String("music 1")),
             qPrintable(built.join('\n')));
    QCOMPARE(there, built);
  }
};

class TestFolderNames : public QObject {
  Q_OBJECT
  QTemporaryDir base;

  // A folder of the given name (bytes, no UTF-8) under the temporary folder,
  // holding the shipped data but for `without` and a copy of this test; made once.
  QByteArray folder(const QByteArray& name, const QStringList& without = {}) {
    const QByteArray path = QFile::encodeName(base.path()) + '/' + name;
    struct stat st {};
    if (::stat(path.constData(), &st) == 0) return path;
    if (::mkdir(path.constData(), 0755) != 0 || ::chdir(path.constData()) != 0) return {};
    QStringList args{"-r"};
    for (const char* d : {"Data", "Beeld", "Beeld2", "Geluid", "Plaatjes"})
      if (!without.contains(d)) args << KB_BIN_DIR "/" + QString(d);
    if (run("cp", args << ".") != 0 || !QFile::copy("/proc/self/exe", "test_folder_names")) return {};
    return path;
  }

 private Q_SLOTS:
  void initTestCase() { QVERIFY(base.isValid()); }
  // QTemporaryDir cannot spell the folders' names to remove them.
  void cleanupTestCase() {
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    QCOMPARE(run("rm", {"-rf", base.path()}), 0);
  }

  void filesAreFoundThroughAFolderNameInLatin1_data() {
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("program");  // its folder
    QTest::addColumn<QByteArray>("current");  // the folder it is run in
    QTest::newRow("C.UTF-8, run in its folder") << QByteArray("C.UTF-8") << QByteArray("caf\xE9") << QByteArray("caf\xE9");
    QTest::newRow("C, run in its folder") << QByteArray("C") << QByteArray("caf\xE9") << QByteArray("caf\xE9");
    // Two names that read alike once their odd byte is replaced.
    QTest::newRow("C.UTF-8, run in another such folder")
        << QByteArray("C.UTF-8") << QByteArray("caf\xE9") << QByteArray("caf\xE8");
  }
  void filesAreFoundThroughAFolderNameInLatin1() {
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, current);
    const QByteArray programPath = folder(program);
    // Pictures are the program folder's: the other folder has none.
    const QByteArray currentPath = folder(current, program == current ? QStringList() : QStringList{"Beeld", "Beeld2"});
    QVERIFY(!programPath.isEmpty() && !currentPath.isEmpty());
    // Its folder given as the shell would: a path that is no UTF-8 either.
    QVERIFY(::chdir(currentPath.constData()) == 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LC_ALL");
    env.remove("LC_CTYPE");
    env.insert("LANG", QString::fromLatin1(lang));
    env.insert(kInFolder, "1");
    // QProcess spells the program's name in UTF-8: reach the other folder through a link.
    if (program != current) {
      QFile::remove("other");
      QVERIFY(::symlink(("../" + program).constData(), "other") == 0);
    }
    const int rc = run(program == current ? QStringLiteral("./test_folder_names") : QStringLiteral("./other/test_folder_names"), {}, env);
    QCOMPARE(rc, 0);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (qEnvironmentVariableIsSet(kInFolder)) {
    InFolder t;
    return QTest::qExec(&t, argc, argv);
  }
  TestFolderNames t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_folder_names.moc"
