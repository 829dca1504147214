/*
 * Maps each letter position and element to a square through a fixed table, and turns squares into
 * twips rectangles and control names. The window uses these values to place and name its squares
 * and tiles.
 */
#include "exercises/ex2/Grid.h"

namespace ex2 {
namespace {
// Row k is element k of every array; column n - 1 is letter n. Row 0 holds the
// seven squares that never show a letter.
constexpr std::array<std::array<Square, kLetters>, kElements> kTable = {{
    {{{4, 3}, {7, 5}, {5, 3}, {5, 5}, {6, 3}, {5, 7}, {3, 3}}},
    {{{7, 7}, {6, 7}, {2, 4}, {4, 7}, {3, 7}, {7, 1}, {1, 7}}},
    {{{3, 6}, {1, 6}, {2, 7}, {3, 4}, {4, 4}, {4, 2}, {6, 5}}},
    {{{6, 2}, {4, 1}, {4, 5}, {6, 1}, {2, 2}, {3, 5}, {2, 1}}},
    {{{1, 4}, {2, 3}, {1, 1}, {2, 6}, {5, 1}, {1, 3}, {5, 2}}},
    {{{7, 3}, {5, 6}, {7, 4}, {7, 6}, {6, 6}, {3, 1}, {4, 6}}},
    {{{5, 4}, {7, 2}, {3, 2}, {1, 2}, {1, 5}, {6, 4}, {2, 5}}},
}};

constexpr int kPitch = 840;  // squares stand 840 twips apart
constexpr int kGridLeft = 360;
constexpr int kGridTop = 1560;
constexpr int kSquareSize = 735;
constexpr int kTileWidth = 495;
}  // namespace

Square tileSquare(int letter, int element) {
  // Out-of-range input gives (0, 0), which is not a square on the grid.
  if (letter < 1 || letter > kLetters || element < 0 || element >= kElements) return {0, 0};
  return kTable[size_t(element)][size_t(letter - 1)];
}

QRect squareTwips(Square s) {
  // For example, square (2, 3) starts at left 360 + 840 = 1200 and top 1560 + 2 × 840 = 3240, and
  // is 735 twips square.
  return {kGridLeft + kPitch * (s.column - 1), kGridTop + kPitch * (s.row - 1), kSquareSize,
          kSquareSize};
}

QRect tileTwips(Square s) {
  const QRect sq = squareTwips(s);
  // The tile is centred across the square: (735 − 495) / 2 = 120, so the tile on (2, 3) starts at
  // left 1320 and has the full square height.
  return {sq.left() + (kSquareSize - kTileWidth) / 2, sq.top(), kTileWidth, kSquareSize};
}

QString shapeName(Square s) {
  // Columns 1 to 6 of rows 1 to 5 are numbered along each row (1..30), column 7 of those rows
  // gives 31..35, row 6 gives 41..47 and row 7 gives 48..54. For example, (7, 6) gives Shape47 and
  // (1, 7) gives Shape48.
  int n = 0;
  if (s.row <= 5)
    n = s.column <= 6 ? 6 * (s.row - 1) + s.column : 30 + s.row;
  else
    n = (s.row == 6 ? 40 : 47) + s.column;
  return QStringLiteral("Shape%1").arg(n);
}

QString tileArrayName(int letter) {
  // Letter 1's array has no number suffix.
  return letter == 1 ? QStringLiteral("lblLetter") : QStringLiteral("lblLetter%1").arg(letter);
}

}  // namespace ex2
