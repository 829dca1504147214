#pragma once
// Every data file the program reads (lists, pictures, sounds, tunes, spoken
// words, help, the sound font) is opened here. Only a plain file is read: the
// open never waits (a pipe would wait for a writer), the check is made on the
// open descriptor (so the file cannot be swapped between check and open), and
// a file larger than its kind can be is refused, so a device or a runaway file
// is never read for ever. A refused file is, to the caller, a missing one.
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QFile;

namespace platform::datafile {

// Far above the largest file of each kind the program ships (a tune has
// midi::kMaxBytes).
constexpr qint64 kMaxList = 1 << 20;
constexpr qint64 kMaxPicture = 16 << 20;
constexpr qint64 kMaxSound = 16 << 20;  // sound effects and spoken words
constexpr qint64 kMaxHelp = 4 << 20;
constexpr qint64 kMaxSoundFont = qint64(1) << 30;

enum class Refusal { None, Missing, NotPlain, TooLarge, Unreadable };

// The open file, or null with the reason in `why`. Paths starting ":/" are the
// compiled-in resources.
std::unique_ptr<QFile> open(const QString& path, qint64 maxBytes, Refusal* why = nullptr);
// The whole file, or nothing (with the reason in `why`).
std::optional<QByteArray> read(const QString& path, qint64 maxBytes, Refusal* why = nullptr);

}  // namespace platform::datafile
