#pragma once
// The letter grid of exercise 2: 7 x 7 squares, and 49 tiles in seven arrays
// (one array per letter position of the word, elements 0 to 6). Element k of
// every array belongs to layout k; element 0 never carries a letter.
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

namespace ex2 {

constexpr int kColumns = 7;
constexpr int kRows = 7;
constexpr int kLetters = 7;   // letter positions, one tile array each
constexpr int kElements = 7;  // elements 0..6 of each array
constexpr int kLayouts = 6;   // layouts 1..6 (element 0 is never lettered)

// A square as (column, row), both counted from 1 at the top left.
struct Square {
  int column;
  int row;
  friend bool operator==(Square, Square) = default;
};

// The square of element `element` (0..6) of the array of letter `letter` (1..7).
Square tileSquare(int letter, int element);

// Twips geometry of a square and of the tile that stands centred on it.
QRect squareTwips(Square s);
QRect tileTwips(Square s);

// Name of the shape control on a square ("Shape1" .. "Shape35", "Shape41" .. "Shape54").
QString shapeName(Square s);

// Name of the tile array of a letter position: "lblLetter", "lblLetter2" .. "lblLetter7".
QString tileArrayName(int letter);

}  // namespace ex2
