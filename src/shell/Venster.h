#pragma once
// What the program's own full-screen windows share: the light grey ground,
// optionally the gradient at the top-left corner, no close box, and a window
// manager's close that is ignored (the program ends only through its end window).
#include <QColor>
#include <QFont>
#include <QWidget>

#include <QImage>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

class Venster : public QWidget {
 public:
  Venster(const QString& naam, const QString& titel, bool verloop);
  // Shows the window maximised.
  void toon();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  QImage verloop_;
};

// Shows a window over the whole screen, on top and with the keyboard, with or
// without a window manager.
void showMaximised(QWidget* w);

// A transparent plain-text label at a twips place; width 0 sizes it to its text.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top,
              int width, int height, const QColor& colour, const QFont& font,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);

// A one-line text box with its colours and font.
QLineEdit* textBox(QWidget* parent, const QString& name, const QString& text, int left, int top,
                   int width, int height, const QColor& ground, const QColor& textColour,
                   const QFont& font);

QPushButton* button(QWidget* parent, const QString& name, const QString& text, int left, int top,
                    int width, int height, const QFont& font);

}  // namespace shell
