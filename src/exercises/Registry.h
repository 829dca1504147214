#pragma once
// Creates exercise windows by their window name ("frmKwispelBol1A").
#include <QString>
#include <QStringList>

class QWidget;
class ShellServices;

namespace exercises {

// A new, loaded window, or nullptr when no exercise of that name is built.
QWidget* create(const QString& windowName, ShellServices& shell);
QStringList windowNames();

}  // namespace exercises
