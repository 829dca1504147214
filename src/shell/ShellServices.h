#pragma once
// The five points through which an exercise window reaches the shell, and
// nothing else of it.
#include <QByteArray>
#include <QString>

class ImageArray;

class ShellServices {
 public:
  virtual ~ShellServices() = default;

  // Stops the menu's music when it plays, starts it when it is stopped.
  virtual void MuziekAanUit() = 0;
  // The exact bytes of Geluid/<naam> under the program folder; empty on any failure.
  virtual QByteArray GeluidLaden(const QString& naam) = 0;
  // Cuts an animated GIF into the frames of `beelden`; see laatsteBeeld().
  virtual bool AnimGifLaden(const QString& bestand, ImageArray& beelden) = 0;
  // Index of the last frame element after the last successful load.
  virtual int laatsteBeeld() const = 0;
  // Writes the text of scoreboard slot "txt1" ... "txt23" (the scoreboard is
  // created hidden on first use).
  virtual void scoreSchrijven(const QString& slot, const QString& tekst) = 0;
  // Shows the window of that name: "frmMenu", or a new exercise window such as
  // "frmKwispelBol1B".
  virtual void toonVenster(const QString& naam) = 0;
};
