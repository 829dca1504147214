#pragma once
// The sound-effect loader: a WAV file read into memory exactly as it lies on disk.
#include <QByteArray>
#include <QString>

namespace geluid {

// The exact bytes of the file at `pad`, read in blocks of 1024 bytes; empty on
// any failure, without a message.
QByteArray lezen(const QString& pad);

// GeluidLaden: Geluid/<naam> under the program folder.
QByteArray GeluidLaden(const QString& naam);

}  // namespace geluid
