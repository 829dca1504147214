#pragma once
// Checks shared by the data tests: reading a shipped list, the Dutch
// dictionary, the words no list may show, and whether a text fits the control it is shown in.
#include <QFont>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace tst {

// Lines 1..lines of data/Data/<file> (Windows-1252), without line breaks;
// fewer when the file is shorter, and an empty list when it is missing.
QStringList readList(const QString& file, int lines = 20);

// The words hunspell's Dutch dictionary does not know. On a failure of
// hunspell itself *error says why and the result is empty.
QSet<QString> unknownDutchWords(const QStringList& words, QString* error);

// Empty when the dictionary knows every word; else what went wrong: hunspell's
// own failure, or "not in the dictionary: " and the words it does not know.
QString notDutch(const QStringList& words);

// The words no list may show, not even inside a longer combination the child
// can make (tools/vermijden.txt, which the list tools read too); lower case.
// An entry "=word" stands for a word struck only as a whole word.
// Empty when the file is missing.
QStringList avoidWords();

// The entries of `avoid` (as avoidWords gives them) that the text shows: a plain
// entry anywhere in it, an "=" entry as one of its words (runs of letters).
QStringList avoidedIn(const QString& text, const QStringList& avoid);

// Width in pixels of one line of text in the font (at the program's 96 dpi).
int textWidth(const QString& text, const QFont& font);

// True when the text fits one line of a control of that width in twips,
// keeping `marginPx` pixels free on each side (a button's padding, say).
// Needs a QGuiApplication (QTEST_MAIN), so the shipped fonts are used.
bool fitsTwips(const QString& text, const QFont& font, int widthTwips, int marginPx = 0);

// The pixels a label or text box keeps free on each side of its line of text
// (border, padding, a text box's frame and margins), as the window draws it.
int sideMarginPx(const QWidget* control);

// fitsTwips for a text shown in that control, in the font the Parts give it.
bool fitsControl(const QString& text, const QFont& font, const QWidget* control);

// A label of a window by name, and the caption it must show.
struct Caption {
  QString label;
  QString text;
};

// What is wrong with the window's labels: missing, showing another caption, or
// a caption that does not fit in `font` (by default each label's own font).
QStringList captionFaults(const QWidget* window, const QList<Caption>& captions,
                          const QFont* font = nullptr);

}  // namespace tst
