#pragma once
// Word lists: "Data/woorden<exercise><list><level>.txt" under the current
// directory, one question per line, fields separated by "|". A list is opened,
// read up to the wanted line and closed again for every question.
#include <QString>
#include <QStringList>
#include <vector>

namespace frame {

// How a window names its lists.
struct ListNaming {
  int exercise = 1;         // the exercise digit
  int list = 1;             // the variant's place in its chain (7B reads 7A's: 1)
  bool levelLetter = true;  // false: one list for both levels (exercise 4)
};

// "woorden11A.txt" for level 1, "woorden11B.txt" for any other level.
QString listFileName(const ListNaming& naming, int niveau);
// The current directory, "Data" and the file name.
QString listPath(const ListNaming& naming, int niveau);

// The line after `lijn` in a run of `lines` lines: lines+1 wraps to 1.
int nextLine(int lijn, int lines);

// One line of a list, split on every "|"; fields are kept as written, without
// the invisible characters no child types (every format character: zero-width
// space, joiners, direction marks, byte-order mark, soft hyphen; the grapheme
// joiner and the variation selectors).
struct ListLine {
  enum class Fault {
    None, Missing, Unreadable, TooShort, Empty, TooFewFields, TooLarge, TooLong, NoWord, BadCharacter
  };
  Fault fault = Fault::None;
  QStringList velden;
  bool ok() const { return fault == Fault::None; }
};

// Longer than any control can show: such a line is no question. Counted in
// characters, not in 16-bit units.
constexpr qsizetype kMaxLineChars = 1000;

// Reads line `lijn` (1-based) of the list at `path`; a line needs `minFields`
// fields (an empty line is a fault of its own), and none of those may hold a
// control character or a character the reader could not read (U+FFFD), nor
// hold something with nothing to see (NoWord; an empty field is an empty text).
ListLine readListLine(const QString& path, int lijn, int minFields);

// True when `text` holds something to see: a letter, digit, punctuation mark
// or symbol. Spaces, controls and invisible format characters do not count.
bool hasVisibleCharacter(const QString& text);

// A line whose right word has nothing to see has no question to ask:
// marks it NoWord. `wordFields` are the fields that together hold the right word.
void checkWords(ListLine& line, const std::vector<int>& wordFields);

// Typed text and a list's word compared as the same letters, however the
// accents are encoded; the ligature "ĳ" ("Ĳ") is the "ij" ("IJ") a keyboard types.
bool sameText(const QString& a, const QString& b);

// The Dutch text that tells the child (and the parent) what is wrong.
QString faultText(const QString& path, int lijn, const ListLine& line, int minFields);

}  // namespace frame
