#include "shell/Geluid.h"

#include <QFile>
#include <QFileInfo>

#include "platform/Paths.h"

namespace geluid {

QByteArray lezen(const QString& pad) {
  // Only a plain file: a folder or a pipe of that name is no sound.
  if (pad.isEmpty() || !QFileInfo(pad).isFile()) return {};
  QFile f(pad);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QByteArray buffer;
  char blok[1024];
  for (;;) {
    const qint64 n = f.read(blok, sizeof blok);
    if (n < 0) return {};
    if (n == 0) break;
    buffer.append(blok, n);
  }
  return buffer;
}

QByteArray GeluidLaden(const QString& naam) {
  if (naam.isEmpty()) return {};
  return lezen(paths::underProgram(QStringLiteral("Geluid/") + naam));
}

}  // namespace geluid
