#pragma once
// The animated-picture player: an animated GIF cut into one small GIF per frame
// on its raw bytes (each frame's graphic control extension opens a frame), then
// decoded from memory into an image control array.
#include <QByteArray>
#include <QString>
#include <vector>

class ImageArray;
class QWidget;

namespace animgif {

struct Frame {
  QByteArray bestand;  // shared head followed by this frame's body
  int vertraging = 0;  // delay in ms
  int links = 0;       // position fields in pixels (not read for the first frame)
  int boven = 0;
};

enum class Uitkomst { Goed, GeenGif, Fout };

struct Snede {
  Uitkomst uitkomst = Uitkomst::Fout;
  std::vector<Frame> frames;  // the frames cut before any failure
  int foutNummer = 0;         // set when uitkomst is Fout
};

// Failure numbers shown in "Error No. <n> when reading file".
constexpr int kFoutLezen = 75;         // the file cannot be opened or read
constexpr int kFoutKort = 9;           // a body too short for its fields
constexpr int kFoutTeVeel = 6;         // more than 32,767 frames
constexpr int kFoutBeeld = 481;        // a frame that the picture loader rejects
constexpr int kFoutGeenFrame = 321;    // not a single frame in the file

// Cuts the bytes of a file; touches no window and no file.
Snede snijden(const QByteArray& bytes);

// AnimGifLaden: loads the frames of `bestand` into `beelden` (element k - 1 holds
// frame k, Tag = delay in ms, elements 1 and up hidden and shifted by their
// position fields). Reports failures in a box titled "KwispelBol". On success
// sets `laatsteBeeld` to the last element's index. Stops quietly, returning false,
// when the array's window goes away while it lets paint and timers run.
bool laden(const QString& bestand, ImageArray& beelden, int& laatsteBeeld);

}  // namespace animgif
