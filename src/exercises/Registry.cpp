/*
 * Maps window names to the code that builds each exercise's window. One table holds, per exercise,
 * the names of the windows it serves and a creator; it is built on first use and shared by both
 * public functions. `create` scans it in order and calls the first creator whose names contain the
 * requested one. `windowNames` joins all the names in the same order.
 */
#include "exercises/Registry.h"

#include <QWidget>
#include <functional>

#include "exercises/ex1/SyllableWheels.h"
#include "exercises/ex2/Ex2Window.h"
#include "exercises/ex3/Dictee.h"
#include "exercises/ex4/ZinKeuze.h"
#include "exercises/ex5/Slepen.h"
#include "exercises/ex6/FlitsWoord.h"
#include "exercises/ex7/LetterKnoppen.h"
#include "exercises/ex8/Omschrijving.h"

namespace exercises {
namespace {
using Creator = std::function<QWidget*(const QString& name, ShellServices& shell)>;

struct Entry {
  QStringList names;
  Creator create;
};

// One line per exercise: the window names it serves and how to make one.
const std::vector<Entry>& entries() {
  // A function-local static, so the table is built once, on the first call to either public
  // function. Every creator dereferences its exercise's `variant(n)` without a check, so a creator
  // must be reached only with a name from that same entry's `windowNames()`.
  static const std::vector<Entry> table = {
      {ex1::windowNames(),
       [](const QString& n, ShellServices& s) { return frame::make<ex1::SyllableWheelsWindow>(*ex1::variant(n), s); }},
      {ex2::windowNames(),
       [](const QString& n, ShellServices& s) { return frame::make<ex2::Ex2Window>(*ex2::variant(n), s); }},
      {ex3::windowNames(),
       [](const QString& n, ShellServices& s) { return frame::make<ex3::DicteeWindow>(*ex3::variant(n), s); }},
      {ex4::windowNames(),
       [](const QString& n, ShellServices& s) { return frame::make<ex4::ZinKeuzeWindow>(*ex4::variant(n), s); }},
      {ex5::windowNames(),
       [](const QString& n, ShellServices& s) { return frame::make<ex5::SlepenWindow>(*ex5::variant(n), s); }},
      {ex6::windowNames(),
       [](const QString& n, ShellServices& s) { return frame::make<ex6::FlitsWoordWindow>(*ex6::variant(n), s); }},
      {ex7::windowNames(),
       [](const QString& n, ShellServices& s) { return frame::make<ex7::LetterKnoppenWindow>(*ex7::variant(n), s); }},
      {ex8::windowNames(),
       [](const QString& n, ShellServices& s) { return frame::make<ex8::OmschrijvingWindow>(*ex8::variant(n), s); }},
  };
  return table;
}
}  // namespace

QWidget* create(const QString& windowName, ShellServices& shell) {
  // The scan is in table order, so if two entries list the same name, the earlier one builds the
  // window.
  for (const Entry& e : entries())
    if (e.names.contains(windowName)) return e.create(windowName, shell);
  // An unknown name, including an empty one, reaches here and yields nullptr rather than a window.
  return nullptr;
}

QStringList windowNames() {
  QStringList all;
  // Names are appended entry by entry and never removed as duplicates, so a name served twice
  // appears twice.
  for (const Entry& e : entries()) all += e.names;
  return all;
}

}  // namespace exercises
