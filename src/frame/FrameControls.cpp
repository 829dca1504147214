/*
 * Builds the exercise window's standard controls and places each one in twips: the pictures, the
 * countdown and score labels, the settings panels, the toolbar, the four run buttons, the hidden
 * state boxes and the timers. It also connects their signals to the window's handlers.
 * buildControls calls layoutToolbar to set out four or five icons. applyPlaces overrides any
 * geometry named in the features' place list. stackControls raises the panels, the toolbar and the
 * run buttons above anything created after them, and stackButtons orders the four buttons that
 * share one spot.
 */
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "exercises/widgets/SpiekPaar.h"
#include "frame/ExerciseWindow.h"
#include "platform/ImageBox.h"
#include "platform/Picture.h"
#include "platform/SingleClick.h"
#include "platform/Style.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"

// The construction of the frame's controls: what they are, where they stand
// and how they stack. The run flow is in ExerciseWindow.cpp.
namespace frame {
namespace {

// Toolbar geometry, twips from shp1's left edge.
constexpr int kIconTop = 120;
// Slot n's icon starts 120 + n*720 twips from the bar's left edge, so 630-wide icons keep a
// 90-twip gap between them.
constexpr int kIconStep = 720;
constexpr int kIconSize = 630;
constexpr int kBarHeight = 855;
// With five slots the last icon ends at 120+4*720+630 = 3630, inside 3735. With four slots it ends
// at 120+3*720+630 = 2790, inside 3015.
constexpr int kBarWide = 3735;
constexpr int kBarNarrow = 3015;

}  // namespace

void ExerciseWindow::buildControls() {
  // Creation order is stacking order: decoration first, the panel and the
  // toolbar over it, the run buttons on top.
  for (const PictureSpot& p : features_.pictures) {
    // Only imgAntwoord2 is kept in a member; the other feature pictures are reached by name
    // through picture().
    ImageBox* img = makeImage(p.name, p.left, p.top, p.width, p.height, p.stretch);
    if (p.name == QLatin1String("imgAntwoord2")) imgAntwoord2 = img;
  }
  if (features_.pictureOption) {
    // Width and height 0 make makeImage only move the picture and leave its size alone.
    imgAntwoord = makeImage(QStringLiteral("imgAntwoord"), features_.questionPicture.x(),
                            features_.questionPicture.y(), 0, 0, false);
    imgAntwoord->hide();
  }

  // A bold label of the countdown or score line; width 0 fits its text.
  auto boldLabel = [this](const QString& name, const QString& text, int left, int top, int width,
                          int height, double points, const char* colour, Qt::Alignment align) {
    // With width or height 0, makeLabel only moves the label. adjustSize then sizes it after the
    // bold font is set, so the size fits the final text.
    QLabel* l = makeLabel(name, text, left, top, width, height);
    l->setFont(style::arial(points, true));
    l->setStyleSheet(style::css("color", colour));
    // Alignment matters only inside a fixed box, so auto-sized labels skip it.
    if (width == 0)
      l->adjustSize();
    else
      l->setAlignment(align);
    return l;
  };

  // Countdown line.
  lblTijd3 = boldLabel(QStringLiteral("lblTijd3"), QStringLiteral("Je hebt nog"), 360, 3480, 0, 0,
                       15.75, "#0000C0", {});
  // The countdown starts by showing the whole time limit.
  lblTijd = boldLabel(QStringLiteral("lblTijd"), QString::number(timeLimit_), 2280, 3360, 495, 495,
                      21.75, "#FF0000", Qt::AlignCenter);
  lblTijd2 = boldLabel(QStringLiteral("lblTijd2"), QStringLiteral("seconden over"), 2880, 3480, 0,
                       0, 15.75, "#0000C0", {});

  // Score line.
  lbl1 = boldLabel(QStringLiteral("lbl1"), QStringLiteral("JE SCORE IS"), 3480, 6360, 2535, 375,
                   15.75, "#0000FF", Qt::AlignCenter);
  // As wide as puts the number as far before "op" as the second number after it.
  lblScore = boldLabel(QStringLiteral("lblScore"), QStringLiteral("0"), 3720, 6720, 615, 645, 27.75,
                       "#0000FF", Qt::AlignRight | Qt::AlignTop);
  lbl2 = boldLabel(QStringLiteral("lbl2"), QStringLiteral("op"), 4320, 6720, 960, 645, 24,
                   "#FF0000", Qt::AlignHCenter | Qt::AlignTop);
  lblMaxScore = boldLabel(QStringLiteral("lblMaxScore"), QStringLiteral("0"), 5280, 6720, 855, 645,
                          27.75, "#0000FF", Qt::AlignLeft | Qt::AlignTop);

  // Right/wrong picture and the two pictures it takes from.
  imgControle = makeImage(QStringLiteral("imgControle"), 4440, 5520, 615, 615, true);
  imgGoed = makeImage(QStringLiteral("imgGoed"), 0, 0, 480, 480, true);
  imgGoed->setPicture(Picture::load(QStringLiteral(":/goed.gif")));
  imgGoed->hide();
  imgFout = makeImage(QStringLiteral("imgFout"), 0, 0, 480, 480, true);
  imgFout->setPicture(Picture::load(QStringLiteral(":/fout.gif")));
  imgFout->hide();

  // Settings panel.
  auto makeFrame = [this](const QString& name, const QString& title, int top, int height) {
    // Every panel frame shares left 360 and width 3735, so the frames form one column that differs
    // only in top and height.
    auto* box = new QGroupBox(title, this);
    box->setObjectName(name);
    box->setFont(style::arial(14.25));
    box->setStyleSheet(QStringLiteral(
        "QGroupBox { background-color:#FFFFC0; border:1px solid #808080; margin-top:0px; }"
        "QGroupBox::title { subcontrol-origin: padding; subcontrol-position: top left;"
        " left:6px; top:1px; color:#0000C0; }"));
    tw::place(box, 360, top, 3735, height);
    box->hide();
    return box;
  };
  // A check box or option button of the panel, at its place in its frame.
  auto makeOption = [](auto* option, const QString& name, bool checked, int left, int top,
                       int width, int height) {
    // The lambda is generic so that it takes both QCheckBox and QRadioButton; both have
    // setChecked.
    option->setObjectName(name);
    // The starting state is set before the connect calls below, so it fires no handler.
    option->setChecked(checked);
    option->setFont(style::arial(15.75, true));
    // A disabled option must look disabled (chkSpieken while pictures show).
    option->setStyleSheet(QStringLiteral("* { color:#FF0000; background-color:#FFFFC0; }"
                                         "*:disabled { color:#808080; }"));
    tw::place(option, left, top, width, height);
    return option;
  };
  fraInstellen = makeFrame(QStringLiteral("fraInstellen"),
                           QStringLiteral("oplossen binnen de tijd ? "),
                           features_.pictureOption ? 4320 : 5160, 975);
  // The check box text carries the same time limit that lblTijd starts with.
  chkTijd = makeOption(new QCheckBox(QStringLiteral("%1 seconden").arg(timeLimit_), fraInstellen),
                       QStringLiteral("chkTijd"), true, 120, 360, 3000, 435);
  // toggled fires on checking and unchecking alike, so TijdTonen runs for both directions.
  connect(chkTijd, &QCheckBox::toggled, this, [this] { TijdTonen(); });

  if (features_.pictureOption) {
    fraInstellen2 = makeFrame(QStringLiteral("fraInstellen2"),
                              QStringLiteral("afbeeldingen tonen ? "), 5280, 855);
    chkBeeld = makeOption(new QCheckBox(QStringLiteral("zichtbaar"), fraInstellen2),
                          QStringLiteral("chkBeeld"), true, 120, 360, 1860, 435);
    chkSpieken = makeOption(new QCheckBox(QStringLiteral("spieken"), fraInstellen2),
                            QStringLiteral("chkSpieken"), false, 2040, 360, 1575, 435);
    chkSpieken->setEnabled(false);
    connect(chkBeeld, &QCheckBox::toggled, this, [this] { chkBeeld_Click(); });
    // Every change of chkSpieken sets out the toolbar again through WerkbalkSchikken.
    connect(chkSpieken, &QCheckBox::toggled, this, [this] { WerkbalkSchikken(); });
  }

  fraInstellen3 = makeFrame(QStringLiteral("fraInstellen3"),
                            QStringLiteral("hoe wil je de oefeningen ? "), 6120, 1215);
  // opt1 and opt2 share the parent fraInstellen3, so Qt's auto-exclusive radio buttons make them
  // one group.
  opt1 = makeOption(new QRadioButton(QStringLiteral("gemakkelijk"), fraInstellen3),
                    QStringLiteral("opt1"), true, 120, 360, 2340, 375);
  opt2 = makeOption(new QRadioButton(QStringLiteral("moeilijk"), fraInstellen3),
                    QStringLiteral("opt2"), false, 120, 720, 2340, 375);
  // These are connected to clicked rather than toggled, so setChecked from code does not run
  // opt1_Click or opt2_Click.
  connect(opt1, &QRadioButton::clicked, this, [this] { opt1_Click(); });
  connect(opt2, &QRadioButton::clicked, this, [this] { opt2_Click(); });
  // The button is a child of the frame, so its place is measured from the frame's corner.
  cmdInstellen = new QPushButton(QStringLiteral("Sluiten"), fraInstellen3);
  cmdInstellen->setObjectName(QStringLiteral("cmdInstellen"));
  cmdInstellen->setFont(style::arial(15.75));
  cmdInstellen->setStyleSheet(style::flatButton(QStringLiteral("#00FF00")));
  tw::place(cmdInstellen, 2520, 600, 1095, 495);
  connect(cmdInstellen, &QPushButton::clicked, this, [this] { cmdInstellen_Click(); });

  // Toolbar.
  shp1 = new QFrame(this);
  shp1->setObjectName(QStringLiteral("shp1"));
  shp1->setStyleSheet(QStringLiteral("QFrame#shp1 { background-color:#FFFFC0; border:1px solid #000000; }"));
  auto makeIcon = [this](const QString& name, const QString& resource, const QString& tip) {
    // Icons are children of the window, not of shp1. They lie over the bar only because of
    // layoutToolbar's places and because they are raised after shp1.
    ImageBox* icon = makeImage(name, 0, 0, kIconSize, kIconSize, true);
    icon->setPicture(Picture::load(resource));
    icon->setToolTip(tip);
    icon->setCursor(Qt::PointingHandCursor);
    return icon;
  };
  imgHelp = makeIcon(QStringLiteral("imgHelp"), QStringLiteral(":/help.gif"),
                     QStringLiteral("HELP : Uitleg"));
  imgMuziek = makeIcon(QStringLiteral("imgMuziek"), QStringLiteral(":/luidspreker.gif"),
                       QStringLiteral("MUZIEK : aan / uit"));
  // imgSpieken and tmrSpieken are created only when peeking is offered. layoutToolbar and
  // stackControls test imgSpieken before they use it.
  if (features_.peek != Peek::None) {
    imgSpieken = makeIcon(QStringLiteral("imgSpieken"), QStringLiteral(":/spieken.gif"),
                          QStringLiteral("SPIEKEN : een beetje hulp"));
    connect(imgSpieken, &ImageBox::clicked, this, [this] { imgSpieken_Click(); });
    tmrSpieken = new VbTimer(this, features_.peekTime, false);
    tmrSpieken->setObjectName(QStringLiteral("tmrSpieken"));
    connect(tmrSpieken, &VbTimer::Timer, this, [this] { tmrSpieken_Timer(); });
  }
  imgInstellen = makeIcon(QStringLiteral("imgInstellen"), QStringLiteral(":/instellen.gif"),
                          QStringLiteral("INSTELLINGEN"));
  // The last exercise gets the return-to-menu icon and tooltip instead of the next-exercise ones.
  imgVerder = makeIcon(QStringLiteral("imgVerder"),
                       features_.last ? QStringLiteral(":/terug_menu.gif")
                                      : QStringLiteral(":/verder.gif"),
                       features_.last ? QStringLiteral("VERDER : terug naar het HOOFDMENU")
                                      : QStringLiteral("VERDER : naar de VOLGENDE oefening"));
  connect(imgHelp, &ImageBox::clicked, this, [this] { imgHelp_Click(); });
  connect(imgMuziek, &ImageBox::clicked, this, [this] { imgMuziek_Click(); });
  connect(imgInstellen, &ImageBox::clicked, this, [this] { imgInstellen_Click(); });
  connect(imgVerder, &ImageBox::clicked, this, [this] { imgVerder_Click(); });
  // The next window, or the menu's door, comes to stand where "Verder" stood.
  platform::guardSpotAfterClick(imgVerder);
  // With Pair the bar is wide and imgSpieken is shown in slot 2. Otherwise the bar is narrow,
  // imgSpieken (if it exists) is hidden in slot 2, and imgInstellen takes that slot.
  layoutToolbar(features_.peek == Peek::Pair);
  if (features_.peek == Peek::Pair) {
    // On the active icon's place, so after the layout.
    spiekPaar = new SpiekPaar(imgSpieken);
    connect(spiekPaar, &SpiekPaar::Click, this, [this] {
      // The pair's click gives help only while txtStart holds 1.
      if (val(txtStart->text()) == 1) peekHelp();
    });
  }

  // The four run buttons on one spot: each click shows another of them there
  // ("Starten" puts "Juist ?" in its place).
  auto makeButton = [this](const QString& name, const QString& text, const QString& colour,
                           bool bold) {
    // All four buttons get the same spot and the same 1935x735 size, so only the topmost shows.
    // stackButtons decides which one that is.
    auto* b = new QPushButton(text, this);
    platform::guardSpotAfterClick(b);
    b->setObjectName(name);
    b->setFont(style::arial(18, bold));
    b->setStyleSheet(style::flatButton(colour));
    // With no auto-default and no focus, neither Enter nor Space can press the buttons; only a
    // click can.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    tw::place(b, features_.buttonSpot.x(), features_.buttonSpot.y(), 1935, 735);
    return b;
  };
  cmdStarten = makeButton(QStringLiteral("cmdStarten"), QStringLiteral("Starten"), "#00FF00", true);
  cmdControle = makeButton(QStringLiteral("cmdControle"), QStringLiteral("Juist ?"), "#FFFF00", true);
  cmdVolgende = makeButton(QStringLiteral("cmdVolgende"), QStringLiteral("Volgende"), "#00FF00", true);
  cmdPauze = makeButton(QStringLiteral("cmdPauze"), QStringLiteral("Verder"), "#FF80FF", false);
  showEnabled(cmdControle, false);
  showEnabled(cmdVolgende, false);
  showEnabled(cmdPauze, false);
  connect(cmdStarten, &QPushButton::clicked, this, [this] { cmdStarten_Click(); });
  connect(cmdControle, &QPushButton::clicked, this, [this] { cmdControle_Click(); });
  connect(cmdVolgende, &QPushButton::clicked, this, [this] { cmdVolgende_Click(); });
  connect(cmdPauze, &QPushButton::clicked, this, [this] { cmdPauze_Click(); });

  // Hidden state boxes.
  txtNiveau = makeHiddenText(QStringLiteral("txtNiveau"), QStringLiteral("1"));
  txtStart = makeHiddenText(QStringLiteral("txtStart"), QStringLiteral("0"));
  // txtBeeld exists only with the picture option, like fraInstellen2 and its check boxes.
  if (features_.pictureOption) txtBeeld = makeHiddenText(QStringLiteral("txtBeeld"), QStringLiteral("1"));
  txtAantalOef = makeHiddenText(QStringLiteral("txtAantalOef"), QString());

  tmrTijd = new VbTimer(this, 1000, false);
  tmrTijd->setObjectName(QStringLiteral("tmrTijd"));
  connect(tmrTijd, &VbTimer::Timer, this, [this] { tmrTijd_Timer(); });
}

void ExerciseWindow::layoutToolbar(bool five) {
  // All toolbar places are relative to the features' toolbar origin, so moving that origin moves
  // the bar and its icons together.
  const int x = features_.toolbar.x();
  const int y = features_.toolbar.y();
  tw::place(shp1, x, y, five ? kBarWide : kBarNarrow, kBarHeight);
  auto at = [&](ImageBox* icon, int slot) {
    tw::place(icon, x + 120 + slot * kIconStep, y + kIconTop, kIconSize, kIconSize);
  };
  at(imgHelp, 0);
  at(imgMuziek, 1);
  if (imgSpieken) {
    at(imgSpieken, 2);
    // imgSpieken keeps slot 2 even when hidden, and in the four-slot layout imgInstellen takes
    // that same place.
    imgSpieken->setVisible(five);
  }
  at(imgInstellen, five ? 3 : 2);
  at(imgVerder, five ? 4 : 3);
}

void ExerciseWindow::stackButtons() {
  // The array lists the buttons from top to bottom. Its default order is the UnderStarten case.
  QPushButton* vanBoven[4] = {cmdStarten, cmdPauze, cmdVolgende, cmdControle};
  switch (features_.pauseStack) {
    case PauseStack::Top:
      // Top gives Pauze, Starten, Volgende, Controle. Bottom gives Starten, Controle, Volgende,
      // Pauze.
      vanBoven[0] = cmdPauze;
      vanBoven[1] = cmdStarten;
      break;
    case PauseStack::UnderStarten:
      break;
    case PauseStack::Bottom:
      vanBoven[1] = cmdControle;
      vanBoven[3] = cmdPauze;
      break;
  }
  // Later raise() ends on top.
  for (int i = 3; i >= 0; --i) vanBoven[i]->raise();
}

void ExerciseWindow::applyPlaces() {
  for (const Place& p : features_.places) {
    // Names with no matching child are skipped. A negative field keeps the widget's current value,
    // so left -1 with top 200 moves the widget only vertically.
    auto* w = findChild<QWidget*>(p.name);
    if (!w) continue;
    tw::place(w, p.left >= 0 ? p.left : tw::left(w), p.top >= 0 ? p.top : tw::top(w),
              p.width >= 0 ? p.width : tw::width(w), p.height >= 0 ? p.height : tw::height(w));
  }
}

void ExerciseWindow::stackControls() {
  // The panel, the toolbar and the buttons lie over the exercise's own controls.
  for (QWidget* w : {static_cast<QWidget*>(fraInstellen), static_cast<QWidget*>(fraInstellen2),
                     static_cast<QWidget*>(fraInstellen3), static_cast<QWidget*>(shp1),
                     static_cast<QWidget*>(imgHelp), static_cast<QWidget*>(imgMuziek),
                     static_cast<QWidget*>(imgSpieken), static_cast<QWidget*>(imgInstellen),
                     static_cast<QWidget*>(imgVerder)})
    if (w) w->raise();
  // Every direct child named imgSpieken2 is raised after the toolbar icons, so it lies above them.
  for (QWidget* w : findChildren<QWidget*>(QStringLiteral("imgSpieken2"), Qt::FindDirectChildrenOnly))
    w->raise();
  // The buttons are raised last, so they end above the panels and the toolbar.
  stackButtons();
}

// ---- Helpers for exercises --------------------------------------------------

QLabel* ExerciseWindow::makeLabel(const QString& name, const QString& text, int left, int top,
                                  int width, int height) {
  auto* l = new QLabel(this);
  l->setObjectName(name);
  // Plain text keeps list words from being read as rich text markup.
  l->setTextFormat(Qt::PlainText);
  l->setText(text);
  l->setFont(style::arial(8));
  // If either size is not positive, the label is only moved. Callers then size it after setting
  // its font.
  if (width > 0 && height > 0)
    tw::place(l, left, top, width, height);
  else
    tw::move(l, left, top);
  return l;
}

QLabel* ExerciseWindow::makeInstruction(const QString& name, const QString& text, int left, int top) {
  // Passing 0,0 makes makeLabel only move the label, so adjustSize can fit it to the bold text.
  QLabel* l = makeLabel(name, text, left, top, 0, 0);
  l->setFont(style::arial(15.75, true));
  l->setStyleSheet(style::css("color", "#000080"));
  l->adjustSize();
  return l;
}

QLabel* ExerciseWindow::makeInstruction(const QString& name, const QString& text, int left, int top,
                                        int width, int height) {
  // This version builds the auto-sized label first, then forces the given box, so the alignment
  // and style stay the same.
  QLabel* l = makeInstruction(name, text, left, top);
  tw::place(l, left, top, width, height);
  return l;
}

ImageBox* ExerciseWindow::makeImage(const QString& name, int left, int top, int width, int height,
                                    bool stretch) {
  auto* img = new ImageBox(this, name);
  img->setStretch(stretch);
  // The same rule as makeLabel applies: a non-positive width or height only moves the picture.
  if (width > 0 && height > 0)
    tw::place(img, left, top, width, height);
  else
    tw::move(img, left, top);
  return img;
}

QLineEdit* ExerciseWindow::makeHiddenText(const QString& name, const QString& text) {
  auto* t = new QLineEdit(text, this);
  t->setObjectName(name);
  t->hide();
  return t;
}

ImageBox* ExerciseWindow::picture(const QString& name) const {
  // Only direct children are searched. With no match findChild returns nullptr; with duplicate
  // names it returns one of them.
  return findChild<ImageBox*>(name, Qt::FindDirectChildrenOnly);
}

}  // namespace frame
