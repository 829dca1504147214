// Every exercise window reads its own word list at each level: each list of
// the folder holds a mark of its own, and after "Starten" the window's controls
// carry the mark of the list it should read and of no other.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QTest>

#include "Fixtures.h"

namespace {

// The lists each window reads, at level 1 and at level 2.
const QMap<QString, QStringList> kLijsten = {
    {"frmKwispelBol1A", {"woorden11A.txt", "woorden11B.txt"}},
    {"frmKwispelBol1B", {"woorden12A.txt", "woorden12B.txt"}},
    {"frmKwispelBol1C", {"woorden13A.txt", "woorden13B.txt"}},
    {"frmKwispelBol2A", {"woorden21A.txt", "woorden21B.txt"}},
    {"frmKwispelBol2B", {"woorden22A.txt", "woorden22B.txt"}},
    {"frmKwispelBol2C", {"woorden23A.txt", "woorden23B.txt"}},
    {"frmKwispelBol3A", {"woorden31A.txt", "woorden31B.txt"}},
    {"frmKwispelBol3B", {"woorden32A.txt", "woorden32B.txt"}},
    {"frmKwispelBol3C", {"woorden33A.txt", "woorden33B.txt"}},
    {"frmKwispelBol4A", {"woorden41.txt", "woorden41.txt"}},
    {"frmKwispelBol4B", {"woorden42.txt", "woorden42.txt"}},
    {"frmKwispelBol4C", {"woorden43.txt", "woorden43.txt"}},
    {"frmKwispelBol5A", {"woorden51A.txt", "woorden51B.txt"}},
    {"frmKwispelBol5B", {"woorden52A.txt", "woorden52B.txt"}},
    {"frmKwispelBol5C", {"woorden53A.txt", "woorden53B.txt"}},
    {"frmKwispelBol6A", {"woorden61A.txt", "woorden61B.txt"}},
    {"frmKwispelBol6B", {"woorden62A.txt", "woorden62B.txt"}},
    {"frmKwispelBol6C", {"woorden63A.txt", "woorden63B.txt"}},
    {"frmKwispelBol6D", {"woorden64A.txt", "woorden64B.txt"}},
    {"frmKwispelBol7A", {"woorden71A.txt", "woorden71B.txt"}},
    {"frmKwispelBol7B", {"woorden71A.txt", "woorden71B.txt"}},
    {"frmKwispelBol7C", {"woorden73A.txt", "woorden73B.txt"}},
    {"frmKwispelBol8A", {"woorden81A.txt", "woorden81B.txt"}},
};

// The mark of a list: "lijst52A" for "woorden52A.txt".
QString merk(const QString& lijst) { return "lijst" + lijst.mid(7).chopped(4); }

// A line in the list's own format, with its mark where the window shows or keeps it.
QString regel(const QString& lijst) {
  const QString m = merk(lijst);
  // The two digits after "woorden" pick the format: "woorden52A.txt" gives "52", and
  // "woorden41.txt" gives "41", so one list can serve both levels.
  const QString nummer = lijst.mid(7, 2);
  // The specific numbers "11", "12" and "13" are tested before the first-digit checks. The same
  // applies to 51/52/53 and 71/73, so each exercise's variants get their own field layout.
  if (nummer == "11" || nummer == "12") return "Plaatjes\\x.gif|a|b|c|" + m + "|e|f|g|h|i";
  if (nummer == "13") return "a|b|c|" + m + "|e|f|g|h|i";
  if (nummer[0] == '2') return m + "|a|b|c|d|e|f";
  if (nummer[0] == '3') return "-|" + m + "|";
  if (nummer[0] == '4') return "Zin " + m + " ...|" + m + "|b|c|d";
  if (nummer == "51" || nummer == "52") return "Plaatjes\\x.gif|" + m + "|q|r|" + m + "qr";
  if (nummer == "53") return m + "|q|r|" + m + "qr";
  if (nummer[0] == '6') return "t|" + m;
  if (nummer == "71") return "Plaatjes\\x.gif|b|r|d|k|ng|s|t|p|l|m|" + m;
  if (nummer == "73") return "Plaatjes\\x.gif|b|r|d|k|ng|s|t|p|l|m|" + m + "|4";
  return m + "|omschrijving|h . .|h e .|h e l";  // exercise 8
}

// Writes every list into Data/ with 20 identical lines each. Lists named twice, such as woorden41
// or woorden71A, are simply written again with the same content.
class AlleLijsten : public tst::ListDir {
 public:
  AlleLijsten() {
    for (const QStringList& lijsten : kLijsten)
      for (const QString& lijst : lijsten) writeLines("Data/" + lijst, QStringList(20, regel(lijst)));
  }
};

// Every text the window's controls hold, shown or hidden.
QStringList teksten(const QWidget* w) {
  QStringList out;
  // findChildren searches recursively, so controls inside frames are included whether visible or
  // hidden.
  for (const QLabel* l : w->findChildren<QLabel*>()) out << l->text();
  for (const QLineEdit* e : w->findChildren<QLineEdit*>()) out << e->text();
  for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) out << b->text();
  return out;
}

}  // namespace

class TestVariantLists : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // One row per window and level. mid(13) drops "frmKwispelBol", so a row reads "1A level 2".
  void eachWindowReadsItsOwnList_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("niveau");
    for (const QString& n : exercises::windowNames())
      for (int niveau : {1, 2})
        QTest::addRow("%s level %d", qPrintable(n.mid(13)), niveau) << n << niveau;
  }

  void eachWindowReadsItsOwnList() {
    QFETCH(QString, window);
    QFETCH(int, niveau);
    // Checked before indexing. A const QMap lookup of a missing window yields an empty list, and
    // [niveau - 1] on it would be out of range.
    QVERIFY2(kLijsten.contains(window), "no lists named for this window");
    // Level 1 takes index 0 and level 2 takes index 1. For example, frmKwispelBol5B at level 2
    // expects woorden52B.txt and so the mark "lijst52B".
    const QString eigen = kLijsten[window][niveau - 1];
    tst::WindowFixture<AlleLijsten> f;
    f.open(window);
    // Level 2 is chosen through the settings dialog before starting: open it, pick opt2, then
    // confirm.
    if (niveau == 2) {
      f.click("imgInstellen");
      f.c<QRadioButton>("opt2")->click();
      f.button("cmdInstellen");
    }
    f.button("cmdStarten");
    // Any box titled "Oeps ! Een foutje !" fails the row, with that box's text as the message.
    for (const ShownBox& b : f.boxes.shown) QVERIFY2(b.title != "Oeps ! Een foutje !", qPrintable(b.text));
    const QStringList gezien = teksten(f.w.get());
    // filter matches substrings, so at least one control text must contain the own mark.
    QVERIFY2(gezien.filter(merk(eigen)).size() > 0, qPrintable(eigen + " is not read"));
    // Other lists are compared by file name, so a file equal to eigen is skipped wherever it
    // appears. 4A reads woorden41 at both levels, and 7B at level 1 expects 7A's woorden71A.
    for (const QStringList& lijsten : kLijsten)
      for (const QString& ander : lijsten)
        if (ander != eigen)
          QVERIFY2(gezien.filter(merk(ander)).isEmpty(), qPrintable(ander + " is read in place of " + eigen));
  }
};

// Q_OBJECT in a .cpp needs this moc include, and QTEST_MAIN supplies main, which runs every
// private slot.
QTEST_MAIN(TestVariantLists)
#include "test_variant_lists.moc"
