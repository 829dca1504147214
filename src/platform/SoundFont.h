#pragma once
// A soundfont cut down to the instruments one tune uses. The synthesiser builds
// its tables for every preset of the file it loads (megabytes for a General
// MIDI font); given the cut-down view it builds them for a handful. The view is
// the file's own bytes up to its preset data, then preset data of its own, so
// the samples are read from the file where they always were.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>
#include <vector>

#include "platform/Midi.h"

namespace soundfont {

struct Subset {
  QString path;     // the soundfont file
  qint64 prefix = 0;  // bytes taken from the file (the RIFF size in them is patched)
  QByteArray head;  // the first 8 bytes, with the RIFF size of the view
  QByteArray pdta;  // the preset data LIST of the view
  qint64 size() const { return prefix + pdta.size(); }
};

// nullptr when the file is not a soundfont this reader understands or none of
// the presets is in it.
std::shared_ptr<const Subset> subset(const QString& path, const std::vector<midi::Preset>& keep);

// Reads `count` bytes of the view at `offset`; false past its end.
bool read(const Subset& s, QFile& file, qint64 offset, char* out, qint64 count);

}  // namespace soundfont
