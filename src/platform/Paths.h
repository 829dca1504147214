#pragma once
// Where files are looked up: under the program's folder (pictures, sound
// effects, help) or under the current directory (word lists, music, words).
#include <QString>

namespace paths {

QString programFolder();
void setProgramFolder(const QString& folder);  // tests; empty restores the real one
QString currentFolder();

// "\" written in data (old Windows paths) read as "/".
QString fromData(const QString& path);

// programFolder()/relative and currentFolder()/relative; relative may use "\".
QString underProgram(const QString& relative);
QString underCurrent(const QString& relative);

}  // namespace paths
