#include "shell/Geluid.h"

#include "platform/DataFile.h"
#include "platform/Paths.h"

namespace geluid {

QByteArray lezen(const QString& pad) {
  // What is no plain file of a sound's size is no sound: an empty buffer.
  return platform::datafile::read(pad, platform::datafile::kMaxSound).value_or(QByteArray());
}

QByteArray GeluidLaden(const QString& naam) {
  if (naam.isEmpty()) return {};
  return lezen(paths::underProgram(QStringLiteral("Geluid/") + naam));
}

}  // namespace geluid
