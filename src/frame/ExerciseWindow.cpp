/*
 * Runs the part that every exercise window shares: building, the load routine, the settings panel,
 * the toolbar, the question loop and the hand-over to the next window. A run goes from
 * cmdStarten_Click through LijstKiezen and OpgaveLezen. Each question then ends in judgementStep
 * or in a time-out in tmrTijd_Timer, and nextQuestionStep leads on. When the asked count equals
 * maxAantalOefeningen, endOfRun shows its box and runs Form_Load again. score_, secondenOver_,
 * lijnNummer_ and helpPaused_ carry the run between these handlers, and virtual hooks let a
 * derived window add to these steps or replace them.
 */
#include "frame/ExerciseWindow.h"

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
#include "platform/Style.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"
#include "platform/Verloop.h"
#include "shell/ShellServices.h"

namespace frame {
namespace {

const QString kSecondenOver = QStringLiteral("seconden over");
const QString kSecondeOver = QStringLiteral("seconde over");

// The last two characters of the window name are split into a one-character number and a
// one-character letter.
QString captionFor(const Features& f) {
  if (!f.caption.isEmpty()) return f.caption;
  // "frmKwispelBol1A" -> "  KWISPEL-BOL   1  A"
  const QString tail = f.windowName.right(2);
  return QStringLiteral("  KWISPEL-BOL   %1  %2").arg(tail.left(1), tail.mid(1));
}

}  // namespace

// Skips leading whitespace, takes at most one sign, then reads digits up to the first non-digit.
// Reading stops once n reaches 1,000,000,000. Examples: "  -42x" gives -42, "+" gives 0.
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
  // The constructor only creates controls. Places, stacking and the load routine wait for load().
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

void ExerciseWindow::load() {
  // Places and stacking come before Form_Load. maxAantalOefeningen starts from the feature count
  // here; cmdInstellen_Click and OpgaveLezen later read it again from txtAantalOef.
  applyPlaces();
  stackControls();
  maxAantalOefeningen = features_.questions;
  Form_Load();
}

// txtNiveau holds "1" or "2" as opt1_Click and opt2_Click set it. Any other text goes through val,
// so an empty box gives level 0.
int ExerciseWindow::niveau() const { return val(txtNiveau->text()); }

// ---- Load routine -----------------------------------------------------------

void ExerciseWindow::Form_Load() {
  loadTablePictures();
  loadPictures();
  // Table pictures load before loadPictures, so the hook can change them. With the picture option,
  // the question picture is hidden and imgAntwoord2 shown, unless keepQuestionPicture.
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
    // A name that finds no control is skipped, and an empty file name clears the picture. The
    // place is set only when stretch is true; otherwise the control keeps its built geometry.
    if (!img) continue;
    img->setPicture(p.file.isEmpty() ? Picture()
                                     : Picture::load(paths::underProgram(QStringLiteral("Beeld/") + p.file)));
    if (p.stretch) tw::place(img, p.left, p.top, p.width, p.height);
  }
}

void ExerciseWindow::frameLoadSteps() {
  txtAantalOef->setText(QString::number(features_.questions));
  score_.reset();
  showScore();
  secondenOver_ = timeLimit_;
  lblTijd->setText(QString::number(secondenOver_));
  lblTijd2->setText(kSecondenOver);
  lblTijd2->adjustSize();
  // layoutToolbar(false) sets the four-icon toolbar; WerkbalkSchikken may switch to five later,
  // from chkSpieken.
  if (features_.pictureOption) layoutToolbar(false);
}

void ExerciseWindow::loadTableSounds() {
  // A member is assigned only when a name is given, so an empty name keeps whatever sound was
  // loaded before.
  if (!features_.soundKlik.isEmpty()) geluidKlik = shell.GeluidLaden(features_.soundKlik);
  if (!features_.soundGoed.isEmpty()) geluidGoed = shell.GeluidLaden(features_.soundGoed);
  if (!features_.soundFout.isEmpty()) geluidFout = shell.GeluidLaden(features_.soundFout);
}

// ---- Settings panel ---------------------------------------------------------

void ExerciseWindow::showEnabled(QWidget* w, bool on) {
  // Enabled and visible always move together. A null control, one that a window lacks, is ignored.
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
  // txtBeeld "1" (set by chkBeeld_Click) shows the question picture; any other value shows
  // imgAntwoord2 instead.
  const bool shown = val(txtBeeld->text()) == 1;
  if (imgAntwoord) imgAntwoord->setVisible(shown);
  if (imgAntwoord2) imgAntwoord2->setVisible(!shown);
}

void ExerciseWindow::WerkbalkSchikken() {
  if (!chkSpieken) return;  // only the picture option switches the toolbar
  layoutToolbar(chkSpieken->isChecked());
}

void ExerciseWindow::imgInstellen_Click() {
  // The countdown stops before the panel opens and the run buttons go away; questionClosed lets
  // the exercise end the open question.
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
  // The count from the panel becomes the run length. Form_Load then resets the score, so the next
  // "Starten" begins a fresh run.
  maxAantalOefeningen = val(txtAantalOef->text());
  Form_Load();
  questionClosed();
}

void ExerciseWindow::chkBeeld_Click() {
  // The question picture and the five-icon toolbar exclude each other: with the picture on,
  // chkSpieken is unchecked and locked.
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
  // The list is chosen again only with levelChoosesList, since the path depends on the level.
  // Level 1 offers the peek pair and level 2 spends it.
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
  // helpPaused_ is ORed in the line before, so a second help click while already paused keeps the
  // earlier answer even though the timer is off by then.
  tmrTijd->setEnabled(false);
  // "Verder" appears only once a run has started, when startStep has set txtStart to "1".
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
  // A pair takes the click itself; its Click signal leads the window to the help. Without a pair,
  // only Picture windows show imgAntwoord until tmrSpieken fires.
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
  // The timer disables itself after hiding the picture again, so each peek gives one tick.
  tmrSpieken->setEnabled(false);
}

// ---- Run flow ---------------------------------------------------------------

void ExerciseWindow::startStep() {
  showEnabled(cmdControle, true);
  showEnabled(cmdStarten, false);
  txtStart->setText(QStringLiteral("1"));
}

void ExerciseWindow::cmdStarten_Click() {
  // The run buttons switch first, then the countdown is shown and restarted, then the picture and
  // toolbar settings apply; a fresh list and start line come before the first question is read.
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
  // The countdown runs only while chkTijd is checked. helpPaused_ is cleared so that an older help
  // pause cannot resume it.
  tmrTijd->setEnabled(chkTijd->isChecked());
}

void ExerciseWindow::LijstKiezen() {
  // The start line is random for each list choice, and reading begins at that line.
  startLijn_ = rnd::draw(features_.startScale, 2);
  lijstPad_ = listPath(features_.lists, niveau());
  lijnNummer_ = startLijn_;
}

bool ExerciseWindow::OpgaveLezen() {
  // The run length is read again from txtAantalOef for each question. A bad line is neither stored
  // nor counted, and badData takes the window back to "Starten".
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
  // The countdown stops first, so no tick can time out the question while the box is open.
  stopCountdown();
  beforeMessageBox();
  platform::msgBox(this, QStringLiteral("Oeps ! Een foutje !"), text, platform::MsgIcon::Exclamation);
  KnoppenVerbergen();
  cmdInstellen_Click();  // back to "Starten", as after "Sluiten"
}

void ExerciseWindow::nextLineStep() { lijnNummer_ = nextLine(lijnNummer_, features_.listLines); }

void ExerciseWindow::countAsked() {
  score_.countAsked();
  showScore();
}

void ExerciseWindow::countRight(bool juist) {
  score_.countRight(juist);
  showScore();
}

void ExerciseWindow::showScore() {
  // lblMaxScore shows the asked count: after nine questions with seven right, lblScore reads 7 and
  // lblMaxScore reads 9.
  lblScore->setText(QString::number(score_.aantalJuist()));
  lblMaxScore->setText(QString::number(score_.aantalGevraagd()));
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
  // isHidden is used rather than isVisible, so the answer does not depend on whether the window
  // itself is on screen.
  return !cmdControle->isHidden() && cmdControle->isEnabled();
}

void ExerciseWindow::cmdControle_Click() { judgementStep(); }

void ExerciseWindow::judgementStep() {
  // The countdown stops before judge() runs, so no tick can time out a question that is being
  // judged. runComplete tests equality: with 20 questions, the twentieth judgement ends the run
  // instead of offering "Volgende".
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
  // An unloaded sound (empty bytes) is skipped silently.
  if (!sound.isEmpty()) play(sound);
}

void ExerciseWindow::play(const QByteArray& sound) { platform::sndPlaySound(sound); }

QString ExerciseWindow::endOfRunText() const {
  return QStringLiteral("De %1 woordjes zijn opgebruikt.\r\n").arg(features_.questions) +
         (features_.last ? QStringLiteral("Klik op 'Starten' of keer terug naar het Menu.")
                         : QStringLiteral("Klik op 'Starten' of ga verder naar de volgende oefening."));
}

void ExerciseWindow::endOfRun() {
  // complete() receives the level and whether the time limit was on; it runs before Form_Load
  // resets the score.
  score_.complete(niveau(), chkTijd->isChecked());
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
  // Returns OpgaveLezen's result, so a caller can tell when a bad line has sent the window back.
  return OpgaveLezen();
}

void ExerciseWindow::afterNextLine() {
  secondenOver_ = timeLimit_;
  lblTijd->setText(QString::number(secondenOver_));
  if (features_.pictureOption) WerkbalkSchikken();
}

void ExerciseWindow::tmrTijd_Timer() {
  // Each tick takes one second, and at 1 the label uses the singular. With a limit of 8, the
  // eighth tick reaches 0 and the question counts as asked and wrong.
  --secondenOver_;
  lblTijd2->setText(secondenOver_ == 1 ? kSecondeOver : kSecondenOver);
  lblTijd2->adjustSize();
  lblTijd->setText(QString::number(secondenOver_));
  if (secondenOver_ > 0) return;

  // Reset for the next question; lblTijd keeps showing 0 until afterNextLine or TijdHerstarten
  // writes it.
  secondenOver_ = timeLimit_;
  countAsked();
  countRight(false);
  showRightWrong(false);
  stopCountdown();
  timeOutStep();
  questionClosed();
  // A time-out moves on through the virtual cmdVolgende_Click, so a window's override of
  // "Volgende" applies here too.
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
  // Resumes only when help paused a running countdown and the question still waits; either way the
  // flag clears.
  if (helpPaused_ && questionUnanswered()) tmrTijd->setEnabled(true);
  helpPaused_ = false;
}

// ---- Hand-over --------------------------------------------------------------

void ExerciseWindow::imgVerder_Click() {
  if (closing_) return;  // a second click must not hand over again
  beginHandOver();
  const QString text = score_.leavingScore(niveau(), chkTijd->isChecked());
  lblScore->setText(text);
  // The score text goes to the shell's slot before the next window shows.
  shell.scoreSchrijven(features_.slot, text);
  // Show the next window first, so there is no moment without one.
  shell.toonVenster(features_.nextWindow);
  // close() goes through because beginHandOver has set closing_; deleteLater frees the window once
  // control returns to the event loop.
  close();
  deleteLater();
}

void ExerciseWindow::beginHandOver() {
  if (closing_) return;
  // Set first, so closeEvent accepts the close and repeated calls return at once.
  closing_ = true;
  // Every timer of the window and of its widgets stops for good: a tick that
  // is already queued, or a handler that would start one again, finds its
  // signal blocked.
  for (VbTimer* t : findChildren<VbTimer*>()) {
    t->setEnabled(false);
    t->blockSignals(true);
  }
  platform::shutOutAfterHandOver(this);
}

// ---- Window -----------------------------------------------------------------

void ExerciseWindow::keyPressEvent(QKeyEvent* e) {
  // Return and Enter are always consumed: they press "Juist ?" only while a question is open and
  // otherwise do nothing.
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
  // The whole exposed rectangle is painted grey first, so anything outside the background image
  // stays grey.
  p.fillRect(e->rect(), style::kGrey);
  // Only the exposed part is converted for drawing, a band at a time.
  const QRect part = e->rect() & background_.rect();
  if (!part.isEmpty()) drawInBands(p, part.topLeft(), background_, part);
}

}  // namespace frame
