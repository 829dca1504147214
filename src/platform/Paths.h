#pragma once
// Where files are looked up: under the program's folder (pictures, sound
// effects, help) or under the current directory (word lists, music, words).
//
// A folder's name need not be UTF-8 (Latin-1 bytes, as old zip files unpack),
// and a QString cannot hold such a name: it reads with U+FFFD in their place.
// Files under such a current directory are named relative to it; files under
// such a program folder keep the readable name, and toSystem() gives the
// folder's own bytes back when the file is opened.
#include <QByteArray>
#include <QString>

namespace paths {

QString programFolder();
void setProgramFolder(const QString& folder);  // tests; empty restores the real one
QString currentFolder();

// "\" written in data (old Windows paths) read as "/".
QString fromData(const QString& path);

// programFolder()/relative and currentFolder()/relative; relative may use "\".
// Under a current directory whose name a QString cannot hold, the relative
// name alone.
QString underProgram(const QString& relative);
QString underCurrent(const QString& relative);

// The bytes the system opens `path` by.
QByteArray toSystem(const QString& path);

// The program's own path as it was started (argv[0]), for when the system
// cannot say where the program is.
void rememberStart(const char* argv0);

// Started from another folder (a launcher of the user's own) whose Data is
// missing: moves into the program's folder, where the word lists and music lie
// beside the program, as when it starts there.
void startWhereTheListsAre();

}  // namespace paths
