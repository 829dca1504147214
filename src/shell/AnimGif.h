#pragma once
// The animated-picture player: an animated GIF cut into one small GIF per frame
// on its raw bytes (each frame's graphic control extension opens a frame), then
// decoded from memory into an image control array, within a budget of pixels
// and bytes so that a small file cannot fill memory or keep the window busy.
#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/Picture.h"

class ImageArray;
class QWidget;

namespace animgif {

struct Frame {
  QByteArray body;     // what follows the shared head in this frame's file
  int vertraging = 0;  // delay in ms
  int links = 0;       // position fields in pixels (not read for the first frame)
  int boven = 0;
};

enum class Uitkomst { Goed, GeenGif, Fout };

struct Snede {
  Uitkomst uitkomst = Uitkomst::Fout;
  QByteArray kop;             // the shared head, held once
  std::vector<Frame> frames;  // the frames cut before any failure
  int foutNummer = 0;         // set when uitkomst is Fout
  // The file of frame `k` (from 0): the shared head followed by its body.
  QByteArray bestand(size_t k) const { return kop + frames[k].body; }
};

// Failure numbers shown in "Error No. <n> when reading file".
constexpr int kFoutLezen = 75;         // the file cannot be opened or read
constexpr int kFoutKort = 9;           // a body too short for its fields
constexpr int kFoutTeVeel = 6;         // more than 32,767 frames
constexpr int kFoutBeeld = 481;        // a frame that the picture loader rejects
constexpr int kFoutGeenFrame = 321;    // not a single frame in the file
constexpr int kFoutGeheugen = 7;       // the frames need more than the budget below

// What the frames of one file may take: decoded pixels (a GIF frame is decoded
// onto the whole canvas), and bytes handed to the decoder (every frame carries
// the shared head). The shipped banknotes take a sixtieth of either.
constexpr qint64 kMaxPixels = kMaxShownTogetherPixels;
constexpr qint64 kMaxDecodedBytes = 64 << 20;

// Cuts the bytes of a file; touches no window and no file.
Snede snijden(const QByteArray& bytes);

// AnimGifLaden: loads the frames of `bestand` into `beelden` (element k - 1 holds
// frame k, Tag = delay in ms, elements 1 and up hidden and shifted by their
// position fields). A frame larger than the place it is stretched to is kept at
// that size. Reports failures in a box titled "KwispelBol", a frame past the
// budget as one the picture loader would not take. On success
// sets `laatsteBeeld` to the last element's index. Stops quietly, returning false,
// when the array's window goes away while it lets paint and timers run.
bool laden(const QString& bestand, ImageArray& beelden, int& laatsteBeeld);

}  // namespace animgif
