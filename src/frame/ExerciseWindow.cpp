#include "frame/ExerciseWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "exercises/widgets/SpiekPaar.h"
#include "platform/Help.h"
#include "platform/ImageBox.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/SingleClick.h"
#include "platform/Sound.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"
#include "platform/Verloop.h"
#include "shell/ShellServices.h"

namespace frame {
namespace {

const QString kArial = QStringLiteral("Arial");
const QString kSecondenOver = QStringLiteral("seconden over");
const QString kSecondeOver = QStringLiteral("seconde over");

// Toolbar geometry, twips from shp1's left edge.
constexpr int kIconTop = 120;
constexpr int kIconStep = 720;
constexpr int kIconSize = 630;
constexpr int kBarHeight = 855;
constexpr int kBarWide = 3735;
constexpr int kBarNarrow = 3015;

QString css(const QString& property, const QString& rrggbb) {
  return property + QLatin1Char(':') + rrggbb + QLatin1Char(';');
}

QString captionFor(const Features& f) {
  if (!f.caption.isEmpty()) return f.caption;
  // "frmKwispelBol1A" -> "  KWISPEL-BOL   1  A"
  const QString tail = f.windowName.right(2);
  return QStringLiteral("  KWISPEL-BOL   %1  %2").arg(tail.left(1), tail.mid(1));
}

}  // namespace

// Once a window hands over it is only hidden until it is deleted; input and
// timer events still queued for it (the second half of a double-click, a key
// pressed while the next window is built) must not reach it or its children,
// whatever event filters the exercise installed.
class HandOverGuard : public QObject {
 public:
  explicit HandOverGuard(ExerciseWindow* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
  }
  ~HandOverGuard() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::ContextMenu:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
      case QEvent::TabletMove:
      case QEvent::Timer:
        for (QObject* p = o; p; p = p->parent())
          if (p == window_) return true;
        return false;
      default:
        return false;
    }
  }

 private:
  ExerciseWindow* window_;
};

QString weightedScore(int aantalJuist, int aantalGevraagd, int niveau, bool tijd) {
  if (aantalGevraagd == 0) return QStringLiteral("-");
  int score = aantalJuist;
  if (niveau == 2 && tijd)
    score *= 3;
  else if (niveau == 2 || tijd)
    score *= 2;
  return QString::number(score);
}

int val(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i].isSpace()) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
    negative = text[i++] == QLatin1Char('-');
  long long n = 0;
  while (i < text.size() && text[i].isDigit() && n < 1000000000LL)
    n = n * 10 + text[i++].digitValue();
  return int(negative ? -n : n);
}

ExerciseWindow::ExerciseWindow(const Features& features, ShellServices& shellServices,
                               QWidget* parent)
    : QWidget(parent, platform::kMaximisedWindowFlags),
      shell(shellServices),
      features_(features),
      timeLimit_(features.timeLimit) {
  setObjectName(features_.windowName);
  setWindowTitle(captionFor(features_));
  setWindowState(Qt::WindowMaximized);
  resize(1024, 768);
  // The window takes the keys only when nothing else has them: a click on a
  // label, picture or icon, or a Tab, leaves them in the answer box.
  setFocusPolicy(Qt::NoFocus);
  background_ = platform::verloopBeeld();
  buildControls();
}

ExerciseWindow::~ExerciseWindow() = default;

void ExerciseWindow::buildControls() {
  // Creation order is stacking order: decoration first, the panel and the
  // toolbar over it, the run buttons on top.
  for (const PictureSpot& p : features_.pictures) {
    ImageBox* img = makeImage(p.name, p.left, p.top, p.width, p.height, p.stretch);
    if (p.name == QLatin1String("imgAntwoord2")) imgAntwoord2 = img;
  }
  if (features_.pictureOption) {
    imgAntwoord = makeImage(QStringLiteral("imgAntwoord"), features_.questionPicture.x(),
                            features_.questionPicture.y(), 0, 0, false);
    imgAntwoord->hide();
  }

  // Countdown line.
  lblTijd3 = makeLabel(QStringLiteral("lblTijd3"), QStringLiteral("Je hebt nog"), 360, 3480, 0, 0);
  lblTijd3->setFont(tw::font(kArial, 15.75, true));
  lblTijd3->setStyleSheet(css("color", "#0000C0"));
  lblTijd3->adjustSize();
  lblTijd = makeLabel(QStringLiteral("lblTijd"), QString::number(timeLimit_), 2280, 3360, 495, 495);
  lblTijd->setFont(tw::font(kArial, 21.75, true));
  lblTijd->setStyleSheet(css("color", "#FF0000"));
  lblTijd->setAlignment(Qt::AlignCenter);
  lblTijd2 = makeLabel(QStringLiteral("lblTijd2"), kSecondenOver, 2880, 3480, 0, 0);
  lblTijd2->setFont(tw::font(kArial, 15.75, true));
  lblTijd2->setStyleSheet(css("color", "#0000C0"));
  lblTijd2->adjustSize();

  // Score line.
  lbl1 = makeLabel(QStringLiteral("lbl1"), QStringLiteral("JE SCORE IS"), 3480, 6360, 2535, 375);
  lbl1->setFont(tw::font(kArial, 15.75, true));
  lbl1->setStyleSheet(css("color", "#0000FF"));
  lbl1->setAlignment(Qt::AlignCenter);
  lblScore = makeLabel(QStringLiteral("lblScore"), QStringLiteral("0"), 3720, 6720, 735, 645);
  lblScore->setFont(tw::font(kArial, 27.75, true));
  lblScore->setStyleSheet(css("color", "#0000FF"));
  lblScore->setAlignment(Qt::AlignRight | Qt::AlignTop);
  lbl2 = makeLabel(QStringLiteral("lbl2"), QStringLiteral("op"), 4320, 6720, 960, 645);
  lbl2->setFont(tw::font(kArial, 24, true));
  lbl2->setStyleSheet(css("color", "#FF0000"));
  lbl2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblMaxScore = makeLabel(QStringLiteral("lblMaxScore"), QStringLiteral("0"), 5280, 6720, 855, 645);
  lblMaxScore->setFont(tw::font(kArial, 27.75, true));
  lblMaxScore->setStyleSheet(css("color", "#0000FF"));
  lblMaxScore->setAlignment(Qt::AlignLeft | Qt::AlignTop);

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
    auto* box = new QGroupBox(title, this);
    box->setObjectName(name);
    box->setFont(tw::font(kArial, 14.25));
    box->setStyleSheet(QStringLiteral(
        "QGroupBox { background-color:#FFFFC0; border:1px solid #808080; margin-top:0px; }"
        "QGroupBox::title { subcontrol-origin: padding; subcontrol-position: top left;"
        " left:6px; top:1px; color:#0000C0; }"));
    tw::place(box, 360, top, 3735, height);
    box->hide();
    return box;
  };
  auto styleOption = [](QWidget* w) {
    w->setFont(tw::font(kArial, 15.75, true));
    // A disabled option must look disabled (chkSpieken while pictures show).
    w->setStyleSheet(QStringLiteral("* { color:#FF0000; background-color:#FFFFC0; }"
                                    "*:disabled { color:#808080; }"));
  };
  fraInstellen = makeFrame(QStringLiteral("fraInstellen"),
                           QStringLiteral("oplossen binnen de tijd ? "),
                           features_.pictureOption ? 4320 : 5160, 975);
  chkTijd = new QCheckBox(fraInstellen);
  chkTijd->setObjectName(QStringLiteral("chkTijd"));
  chkTijd->setText(QStringLiteral("%1 seconden").arg(timeLimit_));
  chkTijd->setChecked(true);
  styleOption(chkTijd);
  tw::place(chkTijd, 120, 360, 3000, 435);
  connect(chkTijd, &QCheckBox::toggled, this, [this] { TijdTonen(); });

  if (features_.pictureOption) {
    fraInstellen2 = makeFrame(QStringLiteral("fraInstellen2"),
                              QStringLiteral("afbeeldingen tonen ? "), 5280, 855);
    chkBeeld = new QCheckBox(QStringLiteral("zichtbaar"), fraInstellen2);
    chkBeeld->setObjectName(QStringLiteral("chkBeeld"));
    chkBeeld->setChecked(true);
    styleOption(chkBeeld);
    tw::place(chkBeeld, 120, 360, 1860, 435);
    chkSpieken = new QCheckBox(QStringLiteral("spieken"), fraInstellen2);
    chkSpieken->setObjectName(QStringLiteral("chkSpieken"));
    chkSpieken->setChecked(false);
    chkSpieken->setEnabled(false);
    styleOption(chkSpieken);
    tw::place(chkSpieken, 2040, 360, 1575, 435);
    connect(chkBeeld, &QCheckBox::toggled, this, [this] { chkBeeld_Click(); });
    connect(chkSpieken, &QCheckBox::toggled, this, [this] { WerkbalkSchikken(); });
  }

  fraInstellen3 = makeFrame(QStringLiteral("fraInstellen3"),
                            QStringLiteral("hoe wil je de oefeningen ? "), 6120, 1215);
  opt1 = new QRadioButton(QStringLiteral("gemakkelijk"), fraInstellen3);
  opt1->setObjectName(QStringLiteral("opt1"));
  opt1->setChecked(true);
  styleOption(opt1);
  tw::place(opt1, 120, 360, 2340, 375);
  opt2 = new QRadioButton(QStringLiteral("moeilijk"), fraInstellen3);
  opt2->setObjectName(QStringLiteral("opt2"));
  styleOption(opt2);
  tw::place(opt2, 120, 720, 2340, 375);
  connect(opt1, &QRadioButton::clicked, this, [this] { opt1_Click(); });
  connect(opt2, &QRadioButton::clicked, this, [this] { opt2_Click(); });
  cmdInstellen = new QPushButton(QStringLiteral("Sluiten"), fraInstellen3);
  cmdInstellen->setObjectName(QStringLiteral("cmdInstellen"));
  cmdInstellen->setFont(tw::font(kArial, 15.75));
  cmdInstellen->setStyleSheet(tw::flatButton(QStringLiteral("#00FF00")));
  tw::place(cmdInstellen, 2520, 600, 1095, 495);
  connect(cmdInstellen, &QPushButton::clicked, this, [this] { cmdInstellen_Click(); });

  // Toolbar.
  shp1 = new QFrame(this);
  shp1->setObjectName(QStringLiteral("shp1"));
  shp1->setStyleSheet(QStringLiteral("QFrame#shp1 { background-color:#FFFFC0; border:1px solid #000000; }"));
  auto makeIcon = [this](const QString& name, const QString& resource, const QString& tip) {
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
  layoutToolbar(features_.peek == Peek::Pair);
  if (features_.peek == Peek::Pair) {
    // On the active icon's place, so after the layout.
    spiekPaar = new SpiekPaar(imgSpieken);
    connect(spiekPaar, &SpiekPaar::Click, this, [this] {
      if (val(txtStart->text()) == 1) peekHelp();
    });
  }

  // The four run buttons on one spot: each click shows another of them there
  // ("Starten" puts "Juist ?" in its place).
  auto makeButton = [this](const QString& name, const QString& text, const QString& colour,
                           bool bold) {
    auto* b = new QPushButton(text, this);
    platform::guardSpotAfterClick(b);
    b->setObjectName(name);
    b->setFont(tw::font(kArial, 18, bold));
    b->setStyleSheet(tw::flatButton(colour));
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
  if (features_.pictureOption) txtBeeld = makeHiddenText(QStringLiteral("txtBeeld"), QStringLiteral("1"));
  txtAantalOef = makeHiddenText(QStringLiteral("txtAantalOef"), QString());

  tmrTijd = new VbTimer(this, 1000, false);
  tmrTijd->setObjectName(QStringLiteral("tmrTijd"));
  connect(tmrTijd, &VbTimer::Timer, this, [this] { tmrTijd_Timer(); });
}

void ExerciseWindow::layoutToolbar(bool five) {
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
    imgSpieken->setVisible(five);
  }
  at(imgInstellen, five ? 3 : 2);
  at(imgVerder, five ? 4 : 3);
}

QPoint ExerciseWindow::peekSpot() const {
  return {features_.toolbar.x() + 120 + 2 * kIconStep, features_.toolbar.y() + kIconTop};
}

void ExerciseWindow::stackButtons() {
  QPushButton* vanBoven[4] = {cmdStarten, cmdPauze, cmdVolgende, cmdControle};
  switch (features_.pauseStack) {
    case PauseStack::Top:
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
    auto* w = findChild<QWidget*>(p.name);
    if (!w) continue;
    tw::place(w, p.left >= 0 ? p.left : tw::left(w), p.top >= 0 ? p.top : tw::top(w),
              p.width >= 0 ? p.width : tw::width(w), p.height >= 0 ? p.height : tw::height(w));
  }
}

void ExerciseWindow::load() {
  applyPlaces();
  // The panel, the toolbar and the buttons lie over the exercise's own controls.
  for (QWidget* w : {static_cast<QWidget*>(fraInstellen), static_cast<QWidget*>(fraInstellen2),
                     static_cast<QWidget*>(fraInstellen3), static_cast<QWidget*>(shp1),
                     static_cast<QWidget*>(imgHelp), static_cast<QWidget*>(imgMuziek),
                     static_cast<QWidget*>(imgSpieken), static_cast<QWidget*>(imgInstellen),
                     static_cast<QWidget*>(imgVerder)})
    if (w) w->raise();
  for (QWidget* w : findChildren<QWidget*>(QStringLiteral("imgSpieken2"), Qt::FindDirectChildrenOnly))
    w->raise();
  stackButtons();
  maxAantalOefeningen = features_.questions;
  Form_Load();
}

int ExerciseWindow::niveau() const { return val(txtNiveau->text()); }

// ---- Load routine -----------------------------------------------------------

void ExerciseWindow::Form_Load() {
  loadTablePictures();
  loadPictures();
  if (features_.pictureOption && !features_.keepQuestionPicture) {
    imgAntwoord->hide();
    if (imgAntwoord2) imgAntwoord2->show();
  }
  frameLoadSteps();
  loadTableSounds();
  loadSounds();
}

void ExerciseWindow::loadTablePictures() {
  for (const PictureSpot& p : features_.pictures) {
    ImageBox* img = picture(p.name);
    if (!img) continue;
    img->setPicture(p.file.isEmpty() ? Picture()
                                     : Picture::load(paths::underProgram(QStringLiteral("Beeld/") + p.file)));
    if (p.stretch) tw::place(img, p.left, p.top, p.width, p.height);
  }
}

void ExerciseWindow::frameLoadSteps() {
  txtAantalOef->setText(QString::number(features_.questions));
  aantalGevraagd_ = 0;
  lblMaxScore->setText(QStringLiteral("0"));
  aantalJuist_ = 0;
  lblScore->setText(QStringLiteral("0"));
  secondenOver_ = timeLimit_;
  lblTijd->setText(QString::number(secondenOver_));
  lblTijd2->setText(kSecondenOver);
  lblTijd2->adjustSize();
  if (features_.pictureOption) layoutToolbar(false);
}

void ExerciseWindow::loadTableSounds() {
  if (!features_.soundKlik.isEmpty()) geluidKlik = shell.GeluidLaden(features_.soundKlik);
  if (!features_.soundGoed.isEmpty()) geluidGoed = shell.GeluidLaden(features_.soundGoed);
  if (!features_.soundFout.isEmpty()) geluidFout = shell.GeluidLaden(features_.soundFout);
}

// ---- Settings panel ---------------------------------------------------------

void ExerciseWindow::showEnabled(QWidget* w, bool on) {
  if (!w) return;
  w->setEnabled(on);
  w->setVisible(on);
}

void ExerciseWindow::KnoppenVerbergen() {
  showEnabled(cmdPauze, false);
  showEnabled(cmdStarten, false);
  showEnabled(cmdControle, false);
  showEnabled(cmdVolgende, false);
}

void ExerciseWindow::TijdTonen() {
  const bool on = chkTijd->isChecked();
  lblTijd->setVisible(on);
  lblTijd2->setVisible(on);
  lblTijd3->setVisible(on);
}

void ExerciseWindow::AfbeeldingTonen() {
  if (!txtBeeld) return;
  const bool shown = val(txtBeeld->text()) == 1;
  if (imgAntwoord) imgAntwoord->setVisible(shown);
  if (imgAntwoord2) imgAntwoord2->setVisible(!shown);
}

void ExerciseWindow::WerkbalkSchikken() {
  if (!chkSpieken) return;  // only the picture option switches the toolbar
  layoutToolbar(chkSpieken->isChecked());
}

void ExerciseWindow::imgInstellen_Click() {
  stopCountdown();
  fraInstellen->show();
  if (fraInstellen2) fraInstellen2->show();
  fraInstellen3->show();
  KnoppenVerbergen();
  questionClosed();
}

void ExerciseWindow::cmdInstellen_Click() {
  fraInstellen->hide();
  if (fraInstellen2) fraInstellen2->hide();
  fraInstellen3->hide();
  imgControle->hide();
  showEnabled(cmdStarten, true);
  showEnabled(cmdControle, false);
  maxAantalOefeningen = val(txtAantalOef->text());
  Form_Load();
  questionClosed();
}

void ExerciseWindow::chkBeeld_Click() {
  if (chkBeeld->isChecked()) {
    txtBeeld->setText(QStringLiteral("1"));
    chkSpieken->setEnabled(false);
    chkSpieken->setChecked(false);
  } else {
    txtBeeld->setText(QStringLiteral("0"));
    chkSpieken->setEnabled(true);
    chkSpieken->setChecked(true);
  }
  AfbeeldingTonen();
}

void ExerciseWindow::opt1_Click() {
  opt1->setChecked(true);
  txtNiveau->setText(QStringLiteral("1"));
  if (features_.levelChoosesList) LijstKiezen();
  if (spiekPaar) spiekPaar->SpiekenAan();
  levelChosen();
}

void ExerciseWindow::opt2_Click() {
  opt2->setChecked(true);
  txtNiveau->setText(QStringLiteral("2"));
  if (features_.levelChoosesList) LijstKiezen();
  if (spiekPaar) spiekPaar->SpiekenUit();
  levelChosen();
}

void ExerciseWindow::setTimeLimit(int seconds) {
  timeLimit_ = seconds;
  chkTijd->setText(QStringLiteral("%1 seconden").arg(seconds));
}

void ExerciseWindow::showFullLimit() {
  secondenOver_ = timeLimit_;
  lblTijd->setText(QString::number(secondenOver_));
  lblTijd2->setText(kSecondenOver);
  lblTijd2->adjustSize();
}

// ---- Toolbar ----------------------------------------------------------------

void ExerciseWindow::imgHelp_Click() {
  // Remember whether an open question's countdown was running, so that
  // "Verder" resumes exactly that and nothing else.
  helpPaused_ = helpPaused_ || (tmrTijd->isEnabled() && questionUnanswered());
  tmrTijd->setEnabled(false);
  if (val(txtStart->text()) == 1) showEnabled(cmdPauze, true);
  // The help must leave the run buttons ("Verder") and the toolbar in sight.
  QList<QRect> keepClear;
  for (QWidget* w : {static_cast<QWidget*>(cmdStarten), static_cast<QWidget*>(cmdControle),
                     static_cast<QWidget*>(cmdVolgende), static_cast<QWidget*>(cmdPauze),
                     static_cast<QWidget*>(shp1)})
    keepClear << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  platform::showHelp(paths::underProgram(QStringLiteral("Data/KwispelBol.hlp")), this, keepClear);
}

void ExerciseWindow::imgMuziek_Click() { shell.MuziekAanUit(); }

void ExerciseWindow::offerPeek() {
  if (spiekPaar && opt1->isChecked()) spiekPaar->SpiekenAan();
}

void ExerciseWindow::imgSpieken_Click() {
  if (spiekPaar) {
    spiekPaar->klik();
    return;
  }
  if (features_.peek != Peek::Picture) return;
  tmrSpieken->setEnabled(true);
  if (imgAntwoord) imgAntwoord->show();
  if (imgAntwoord2) imgAntwoord2->hide();
}

void ExerciseWindow::tmrSpieken_Timer() {
  if (features_.peek != Peek::Picture) return;
  if (imgAntwoord) imgAntwoord->hide();
  if (imgAntwoord2) imgAntwoord2->show();
  tmrSpieken->setEnabled(false);
}

// ---- Run flow ---------------------------------------------------------------

void ExerciseWindow::startStep() {
  showEnabled(cmdControle, true);
  showEnabled(cmdStarten, false);
  txtStart->setText(QStringLiteral("1"));
}

void ExerciseWindow::cmdStarten_Click() {
  startStep();
  TijdTonen();
  TijdHerstarten();
  if (features_.pictureOption) {
    AfbeeldingTonen();
    WerkbalkSchikken();
  }
  LijstKiezen();
  OpgaveLezen();
}

void ExerciseWindow::TijdHerstarten() {
  secondenOver_ = timeLimit_;
  lblTijd->setText(QString::number(secondenOver_));
  lblTijd2->setText(kSecondenOver);
  lblTijd2->adjustSize();
  helpPaused_ = false;
  tmrTijd->setEnabled(chkTijd->isChecked());
}

void ExerciseWindow::LijstKiezen() {
  startLijn_ = rnd::draw(features_.startScale, 2);
  lijstPad_ = listPath(features_.lists, niveau());
  lijnNummer_ = startLijn_;
}

bool ExerciseWindow::OpgaveLezen() {
  maxAantalOefeningen = val(txtAantalOef->text());
  ListLine line = readListLine(lijstPad_, lijnNummer_, features_.fieldsPerLine);
  checkWords(line, features_.wordFields);
  if (!line.ok()) {
    badData(faultText(lijstPad_, lijnNummer_, line, features_.fieldsPerLine));
    return false;
  }
  storeFields(line.velden);
  questionReady();
  OpgaveTonen();
  return true;
}

void ExerciseWindow::questionReady() {
  showEnabled(cmdControle, true);
  showEnabled(cmdVolgende, false);
}

void ExerciseWindow::badData(const QString& text) {
  stopCountdown();
  beforeMessageBox();
  platform::msgBox(this, QStringLiteral("Oeps ! Een foutje !"), text, platform::MsgIcon::Exclamation);
  KnoppenVerbergen();
  cmdInstellen_Click();  // back to "Starten", as after "Sluiten"
}

void ExerciseWindow::nextLineStep() { lijnNummer_ = nextLine(lijnNummer_, features_.listLines); }

void ExerciseWindow::countAsked() {
  ++aantalGevraagd_;
  if (aantalGevraagd_ == 1) completed_.valid = false;  // a new run has asked its first question
  lblMaxScore->setText(QString::number(aantalGevraagd_));
}

void ExerciseWindow::countRight(bool juist) {
  if (juist) ++aantalJuist_;
  lblScore->setText(QString::number(aantalJuist_));
}

void ExerciseWindow::showRightWrong(bool juist) {
  imgControle->setPicture((juist ? imgGoed : imgFout)->picture());
  imgControle->show();
}

void ExerciseWindow::stopCountdown() {
  tmrTijd->setEnabled(false);
  helpPaused_ = false;
}

bool ExerciseWindow::questionOpen() const {
  return !cmdControle->isHidden() && cmdControle->isEnabled();
}

void ExerciseWindow::cmdControle_Click() { judgementStep(); }

void ExerciseWindow::judgementStep() {
  countAsked();
  stopCountdown();
  const bool juist = judge();
  countRight(juist);
  reveal(juist);
  questionClosed();
  showRightWrong(juist);
  judgementSound(juist);
  showEnabled(cmdControle, false);
  if (runComplete())
    endOfRun();
  else
    showEnabled(cmdVolgende, true);
}

void ExerciseWindow::judgementSound(bool juist) {
  const QByteArray& sound = juist ? geluidGoed : geluidFout;
  if (!sound.isEmpty()) play(sound);
}

void ExerciseWindow::play(const QByteArray& sound) { platform::sndPlaySound(sound); }

QString ExerciseWindow::endOfRunText() const {
  return QStringLiteral("De %1 woordjes zijn opgebruikt.\r\n").arg(features_.questions) +
         (features_.last ? QStringLiteral("Klik op 'Starten' of keer terug naar het Menu.")
                         : QStringLiteral("Klik op 'Starten' of ga verder naar de volgende oefening."));
}

void ExerciseWindow::endOfRun() {
  completed_ = {true, aantalJuist_, aantalGevraagd_, niveau(), chkTijd->isChecked()};
  showEnabled(cmdVolgende, false);
  showEnabled(cmdStarten, true);
  beforeMessageBox();
  platform::msgBox(this, QStringLiteral("EINDE VAN DE OEFENING !"), endOfRunText(),
                   platform::MsgIcon::Information);
  Form_Load();
}

void ExerciseWindow::cmdVolgende_Click() { nextQuestionStep(); }

bool ExerciseWindow::nextQuestionStep() {
  imgControle->hide();
  nextLineStep();
  afterNextLine();
  TijdTonen();
  beforeCountdown();
  TijdHerstarten();
  beforeReading();
  return OpgaveLezen();
}

void ExerciseWindow::afterNextLine() {
  secondenOver_ = timeLimit_;
  lblTijd->setText(QString::number(secondenOver_));
  if (features_.pictureOption) WerkbalkSchikken();
}

void ExerciseWindow::tmrTijd_Timer() {
  --secondenOver_;
  lblTijd2->setText(secondenOver_ == 1 ? kSecondeOver : kSecondenOver);
  lblTijd2->adjustSize();
  lblTijd->setText(QString::number(secondenOver_));
  if (secondenOver_ > 0) return;

  secondenOver_ = timeLimit_;
  countAsked();
  countRight(false);
  showRightWrong(false);
  stopCountdown();
  timeOutStep();
  questionClosed();
  if (runComplete())
    endOfRun();
  else if (features_.nextAfterTimeOut)
    cmdVolgende_Click();
  else
    showEnabled(cmdVolgende, true);
}

void ExerciseWindow::timeOutStep() {
  reveal(false);
  showEnabled(cmdControle, false);
}

void ExerciseWindow::cmdPauze_Click() {
  showEnabled(cmdPauze, false);
  if (helpPaused_ && questionUnanswered()) tmrTijd->setEnabled(true);
  helpPaused_ = false;
}

// ---- Hand-over --------------------------------------------------------------

void ExerciseWindow::imgVerder_Click() {
  if (closing_) return;  // a second click must not hand over again
  beginHandOver();
  QString text;
  if (val(lblMaxScore->text()) == 0 && completed_.valid)
    text = weightedScore(completed_.juist, completed_.gevraagd, completed_.niveau, completed_.tijd);
  else
    text = weightedScore(val(lblScore->text()), val(lblMaxScore->text()), niveau(),
                         chkTijd->isChecked());
  lblScore->setText(text);
  shell.scoreSchrijven(features_.slot, text);
  // Show the next window first, so there is no moment without one.
  shell.toonVenster(features_.nextWindow);
  close();
  deleteLater();
}

void ExerciseWindow::beginHandOver() {
  if (closing_) return;
  closing_ = true;
  // Every timer of the window and of its widgets stops for good: a tick that
  // is already queued, or a handler that would start one again, finds its
  // signal blocked.
  for (VbTimer* t : findChildren<VbTimer*>()) {
    t->setEnabled(false);
    t->blockSignals(true);
  }
  new HandOverGuard(this);
}

// ---- Window -----------------------------------------------------------------

void ExerciseWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (questionOpen()) cmdControle->click();
    e->accept();
    return;
  }
  QWidget::keyPressEvent(e);
}

void ExerciseWindow::closeEvent(QCloseEvent* e) {
  if (closing_)
    e->accept();
  else
    e->ignore();  // no close box; the window manager's close is ignored
}

void ExerciseWindow::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.fillRect(e->rect(), tw::hex(QStringLiteral("#E0E0E0")));
  // Only the exposed part is converted for drawing, a band at a time.
  const QRect part = e->rect() & background_.rect();
  if (!part.isEmpty()) drawInBands(p, part.topLeft(), background_, part);
}

// ---- Helpers for exercises --------------------------------------------------

QLabel* ExerciseWindow::makeLabel(const QString& name, const QString& text, int left, int top,
                                  int width, int height) {
  auto* l = new QLabel(this);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  l->setText(text);
  l->setFont(tw::font(kArial, 8));
  if (width > 0 && height > 0)
    tw::place(l, left, top, width, height);
  else
    tw::move(l, left, top);
  return l;
}

QLabel* ExerciseWindow::makeInstruction(const QString& name, const QString& text, int left, int top) {
  QLabel* l = makeLabel(name, text, left, top, 0, 0);
  l->setFont(tw::font(kArial, 15.75, true));
  l->setStyleSheet(css("color", "#000080"));
  l->adjustSize();
  return l;
}

QLabel* ExerciseWindow::makeInstruction(const QString& name, const QString& text, int left, int top,
                                        int width, int height) {
  QLabel* l = makeInstruction(name, text, left, top);
  tw::place(l, left, top, width, height);
  return l;
}

ImageBox* ExerciseWindow::makeImage(const QString& name, int left, int top, int width, int height,
                                    bool stretch) {
  auto* img = new ImageBox(this, name);
  img->setStretch(stretch);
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
  return findChild<ImageBox*>(name, Qt::FindDirectChildrenOnly);
}

}  // namespace frame
