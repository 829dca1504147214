#pragma once
// The program object: owns the windows that exist once (start-up, menu,
// scoreboard, end window) and serves the exercise windows through ShellServices.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "shell/ShellServices.h"

class QWidget;

namespace shell {

class Intro;
class Menu;
class Score;
class Einde;

class Programma : public QObject, public ShellServices {
  Q_OBJECT
 public:
  Programma();
  ~Programma() override;

  // Shows the start-up window; the rest follows from its timer.
  void starten();
  // What ends the program (QCoreApplication::quit unless a test says otherwise).
  void setAfsluiter(std::function<void()> afsluiter) { afsluiter_ = std::move(afsluiter); }

  // ShellServices
  void MuziekAanUit() override;
  QByteArray GeluidLaden(const QString& naam) override;
  bool AnimGifLaden(const QString& bestand, ImageArray& beelden) override;
  int laatsteBeeld() const override { return laatsteBeeld_; }
  void scoreSchrijven(const QString& slot, const QString& tekst) override;
  void toonVenster(const QString& naam) override;

  // The windows as they are now (nullptr when not loaded).
  QWidget* intro() const;
  QWidget* menu() const;
  QWidget* score() const;
  QWidget* einde() const;
  // What slot "txt1" ... "txt23" holds for the scoreboard, shown or not yet built.
  QString scoreSlot(const QString& slot) const;

  // Called by the shell's own windows.
  void introKlaar();
  // Opens a new window of that name; the window, or nullptr when none is built.
  QWidget* vensterOpenen(const QString& naam);
  void gebruikOpenen();
  void afsluiten(const QString& naam);
  void scoreSluiten();
  void eindeVerlopen();

 private:
  Score& scoreVenster();
  // Keeps a window we created in andere_.
  void bijhouden(QWidget* w);
  void beeindigen();

  QPointer<Intro> intro_;
  QPointer<Menu> menu_;
  QPointer<Score> score_;
  QPointer<Einde> einde_;
  // The scoreboard's slot texts; its window is built only when it is shown.
  QStringList scores_ = QStringList(23, QStringLiteral("-"));
  QList<QPointer<QWidget>> andere_;  // exercise and agreement windows we created
  int laatsteBeeld_ = 0;
  bool vraagOpen_ = false;
  bool verlopenTijdensVraag_ = false;
  bool beeindigd_ = false;
  std::function<void()> afsluiter_;
};

}  // namespace shell
