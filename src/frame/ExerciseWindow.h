#pragma once
// The exercise window frame: what all 23 exercise windows share.
//
// How an exercise uses it
// -----------------------
// 1. Describe each variant as a frame::Features row (time limit, questions,
//    picture option, peek kind, stacking of "Verder", button spot, slot, next
//    window, list naming, pictures, sounds) in a table of the exercise.
// 2. Derive one class for the exercise:
//
//      class Window : public frame::ExerciseWindow {
//       public:
//        Window(const Variant& v, ShellServices& shell)
//            : ExerciseWindow(v.features, shell) { /* build own controls */ }
//       protected:
//        void storeFields(const QStringList& velden) override;  // OpgaveLezen's copy
//        void OpgaveTonen() override;                           // presentation
//        bool judge() override;                                 // right or wrong
//        void reveal(bool juist) override;                      // show the right answer
//      };
//
//    The constructor builds controls only. Everything that the load routine
//    does (pictures, sounds, own widgets' reset) belongs in the hooks below,
//    which run from Form_Load(); the first Form_Load() runs from load(), the
//    explicit step after construction (a base constructor cannot reach the
//    exercise's overrides).
// 3. Register the windows in src/exercises/Registry.cpp:
//
//      {ex1::windowNames(),
//       [](const QString& n, ShellServices& s) { return frame::make<ex1::SyllableWheelsWindow>(*ex1::variant(n), s); }},
//
//    frame::make constructs the window and calls load().
//
// Every event handler (cmdStarten_Click, tmrTijd_Timer, ...) is virtual, and
// every step of the frame (TijdTonen, LijstKiezen, OpgaveLezen, endOfRun, ...)
// is a protected member, so a window whose Part orders its steps differently
// overrides just that handler and calls the steps it needs: startStep() opens
// a run, judgementStep() is all of "Juist ?" (for a window that judges on
// another event), nextQuestionStep() is all of "Volgende", offerPeek() offers
// the peek pair at the easy level. What a
// window leaves out of a step is a Features value (keepQuestionPicture,
// levelChoosesList), so that a step added to the frame reaches every window.
// Hooks that are enough for most exercises:
//   loadPictures()      extra pictures of the load routine (table pictures are loaded already)
//   loadSounds()        extra sounds (Features' klik/goed/fout names are loaded already)
//   storeFields()       copy `velden` into the exercise's controls (OpgaveLezen's exercise part)
//   OpgaveTonen()       present a freshly read question (called at the end of OpgaveLezen)
//   judge()             right or wrong: a word typed or put together from letters with
//                       frame::sameText (accents however encoded), one chosen from the
//                       list's own texts as exact text
//   reveal(juist)       after a judgement, before imgControle shows its picture
//   judgementSound(j)   default: geluidGoed / geluidFout when loaded
//   timeOutStep()       after the frame's time-out steps; default hides "Juist ?"
//   questionClosed()    the question is over: judged, timed out or left for the settings
//   levelChosen()       extra steps of opt1/opt2 after LijstKiezen (and the peek pair's offer)
//   questionReady()     OpgaveLezen's step after the copy; default shows "Juist ?", hides "Volgende"
//   afterNextLine()     "Volgende" once the line has moved on: what goes of the last question;
//                       default: the full limit in lblTijd and, with the picture option, the toolbar
//   beforeCountdown()   "Volgende" between TijdTonen and TijdHerstarten
//   beforeReading()     "Volgende" between TijdHerstarten and OpgaveLezen
//   KnoppenVerbergen()  hides the four run buttons (a window may keep one)
//   beforeMessageBox()  just before the frame's own message boxes open
//   peekHelp()          Pair windows: what a click on the active peek icon shows in a run
//   imgSpieken_Click(), tmrSpieken_Timer()   the peek (picture peek by default)
//
// Bad data never stops the program: a missing, unreadable, too large ("te
// groot") or short list, an empty or too long ("te lang") line, a line with too
// few fields or without its right word gives the box "Oeps ! Een foutje !"
// naming the file and line; the question is not counted and the window goes back to
// "Starten" as after "Sluiten" (OpgaveLezen then returns false).
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <utility>
#include <vector>

#include "frame/RunScore.h"
#include "frame/WordList.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ImageBox;
class ShellServices;
class SpiekPaar;
class VbTimer;

namespace frame {

enum class Peek {
  None,     // no peek icon: four icons
  Picture,  // the picture option with its 300 ms picture peek: four or five icons
  Pair,     // the exercise's own peek on the peek icon pair: always five icons
};

// The stack of the four run buttons on their spot, from the top down.
enum class PauseStack {
  Top,           // Verder, Starten, Volgende, Juist ?
  UnderStarten,  // Starten, Verder, Volgende, Juist ?
  Bottom,        // Starten, Juist ?, Volgende, Verder
};

// A picture the load routine loads from "Beeld" under the program folder.
struct PictureSpot {
  QString name;  // objectName, e.g. "img1"
  QString file;  // e.g. "gebouw1.gif"; empty: the control stays empty
  int left = 0, top = 0, width = 0, height = 0;  // twips
  bool stretch = true;
};

// A frame control moved (or resized) from its 1A place; -1 keeps a value.
struct Place {
  QString name;
  int left = -1, top = -1, width = -1, height = -1;
};

// One exercise window's frame features: a row of the exercise's variant table.
struct Features {
  QString windowName;  // "frmKwispelBol1A"
  QString caption;     // empty: "  KWISPEL-BOL   1  A" made from the window name
  int timeLimit = 8;   // seconds per question, and the number in chkTijd's caption
  int questions = 20;  // txtAantalOef
  bool pictureOption = false;  // fraInstellen2, chkBeeld, chkSpieken, txtBeeld, imgAntwoord
  Peek peek = Peek::None;
  int peekTime = 300;  // ms of tmrSpieken: the picture peek, or what the pair's peek shows
  PauseStack pauseStack = PauseStack::Top;
  QPoint buttonSpot{3720, 4560};  // twips, left and top of the four run buttons
  bool last = false;    // imgVerder goes back to the menu
  QString slot;         // scoreboard slot, "txt1"
  QString nextWindow;   // "frmKwispelBol1B" or "frmMenu"
  ListNaming lists;
  int fieldsPerLine = 1;      // fields a line must have
  std::vector<int> wordFields;  // fields that together hold the right word (not empty or blank)
  int listLines = 20;         // lines used: 1 .. listLines (exercise 8: 10)
  int startScale = 15;        // start line Int(startScale * r + 2): 2..16 (exercise 8: 7)
  bool levelChoosesList = true;  // opt1/opt2 call LijstKiezen (not in exercises 4 and 5)
  bool nextAfterTimeOut = false; // exercise 1: a time-out moves on by itself
  bool keepQuestionPicture = false;  // the load routine leaves imgAntwoord as it is (exercise 5)
  QPoint toolbar{360, 7440};  // twips, left and top of shp1
  QPoint questionPicture{360, 3960};  // imgAntwoord's top-left (picture option)
  std::vector<PictureSpot> pictures;  // img1, img2, imgAntwoord2 ...
  std::vector<Place> places;          // frame controls away from their 1A place
  QString soundKlik, soundGoed, soundFout;  // files in "Geluid"; empty: none
};

// The numeric value of a text as the old Val read it ("12abc" -> 12, "" -> 0).
int val(const QString& text);

class ExerciseWindow : public QWidget {
  Q_OBJECT
 public:
  ExerciseWindow(const Features& features, ShellServices& shell, QWidget* parent = nullptr);
  ~ExerciseWindow() override;

  // The explicit load step after construction: applies `places` and runs the
  // load routine once. frame::make calls it.
  void load();

  const Features& features() const { return features_; }
  int maxAantalOefeningen = 0;  // questions per run (public, as the old window had it)

  // The frame's run state, for tests and exercises.
  const RunScore& score() const { return score_; }
  int aantalJuist() const { return score_.aantalJuist(); }
  int aantalGevraagd() const { return score_.aantalGevraagd(); }
  int secondenOver() const { return secondenOver_; }
  int lijnNummer() const { return lijnNummer_; }
  int startLijn() const { return startLijn_; }
  QString lijstPad() const { return lijstPad_; }
  int tijdslimiet() const { return timeLimit_; }
  int niveau() const;  // numeric value of txtNiveau
  // True once the window has begun to hand over: it takes no further event.
  bool handedOver() const { return closing_; }

 protected:
  // ---- Hooks -------------------------------------------------------------
  // "adds": the frame's own part of the step runs anyway, the override adds
  // to it (the default does nothing). "replaces": the default is the frame's
  // own part; an override that wants it too calls it.
  virtual void loadPictures() {}                                         // adds
  virtual void loadSounds() {}                                           // adds
  virtual void storeFields(const QStringList& velden) { Q_UNUSED(velden); }  // adds
  virtual void OpgaveTonen() {}                                          // adds
  virtual bool judge() { return false; }                                 // adds
  virtual void reveal(bool juist) { Q_UNUSED(juist); }                   // adds
  virtual void judgementSound(bool juist);                               // replaces
  virtual void timeOutStep();                                            // replaces
  virtual void levelChosen() {}                                          // adds
  virtual void questionReady();                                          // replaces
  // "Volgende", in nextQuestionStep's order.
  virtual void afterNextLine();                                          // replaces
  virtual void beforeCountdown() {}                                      // adds
  virtual void beforeReading() {}                                        // adds
  // The question on screen is over: judged, timed out, or left by opening the settings.
  virtual void questionClosed() {}                                       // adds
  // Pair windows: the help of a click on the active peek icon during a run.
  virtual void peekHelp() {}                                             // adds
  // Runs just before the frame opens a message box (end of a run, bad data).
  virtual void beforeMessageBox() {}                                     // adds

  // ---- Event handlers (override to depart from the frame) ----------------
  // An override replaces the handler; Form_Load's overrides call the frame's.
  virtual void Form_Load();  // the load routine, also the reset of a run
  virtual void cmdStarten_Click();
  virtual void cmdControle_Click();
  virtual void cmdVolgende_Click();
  virtual void cmdPauze_Click();
  virtual void tmrTijd_Timer();
  virtual void imgInstellen_Click();
  virtual void cmdInstellen_Click();
  virtual void opt1_Click();
  virtual void opt2_Click();
  virtual void chkBeeld_Click();
  virtual void imgHelp_Click();
  virtual void imgMuziek_Click();
  virtual void imgSpieken_Click();
  virtual void tmrSpieken_Timer();
  virtual void imgVerder_Click();

  // ---- Steps of the frame ------------------------------------------------
  static void showEnabled(QWidget* w, bool on);
  void startStep();       // "Juist ?" in the place of "Starten"; txtStart "1"
  void judgementStep();   // what "Juist ?" does: count, judge, reveal, picture, sound, next
  // What "Volgende" does: picture away, next line, countdown, read the
  // question; false after a bad-data box, as OpgaveLezen.
  bool nextQuestionStep();
  void offerPeek();       // Pair windows: the active peek icon at the easy level
  void frameLoadSteps();  // load routine steps 2 to 6 (counters, countdown, toolbar)
  void loadTablePictures();
  void loadTableSounds();
  virtual void KnoppenVerbergen();  // replaces
  void TijdTonen();
  void TijdHerstarten();
  void AfbeeldingTonen();
  void WerkbalkSchikken();
  void LijstKiezen();
  // Reads and stores the question at lijnNummer; false after a bad-data box.
  bool OpgaveLezen();
  void nextLineStep();             // lijnNummer + 1, wrapping
  void countAsked();               // aantalGevraagd + 1 and lblMaxScore
  void countRight(bool juist);     // aantalJuist + 1 when right; lblScore shows it
  void showScore();                // lblScore and lblMaxScore as the counters stand
  void showRightWrong(bool juist); // imgControle with imgGoed's or imgFout's picture
  void stopCountdown();
  bool runComplete() const { return score_.aantalGevraagd() == maxAantalOefeningen; }
  void endOfRun();                 // box "EINDE VAN DE OEFENING !", then Form_Load
  QString endOfRunText() const;
  void badData(const QString& text);  // "Oeps ! Een foutje !", back to "Starten"
  void setTimeLimit(int seconds);     // exercise 8: by level; updates chkTijd's caption
  void showFullLimit();               // secondenOver = the limit, shown with "seconden over"
  void play(const QByteArray& sound);
  bool questionOpen() const;          // "Juist ?" visible and enabled
  // The question on screen still waits for its answer; by default while
  // "Juist ?" shows. Help pauses and "Verder" resumes only such a question.
  virtual bool questionUnanswered() const { return questionOpen(); }  // replaces

  // Helpers to build an exercise's controls in the frame's style.
  QLabel* makeLabel(const QString& name, const QString& text, int left, int top, int width,
                    int height);  // width/height 0: fit the text
  QLabel* makeInstruction(const QString& name, const QString& text, int left, int top);
  // The same in a box of its own size (twips), where a window sets one.
  QLabel* makeInstruction(const QString& name, const QString& text, int left, int top, int width,
                          int height);
  ImageBox* makeImage(const QString& name, int left, int top, int width, int height,
                      bool stretch);
  QLineEdit* makeHiddenText(const QString& name, const QString& text);
  ImageBox* picture(const QString& name) const;  // one of Features::pictures (or nullptr)

  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

  ShellServices& shell;
  QByteArray geluidKlik, geluidGoed, geluidFout;

  // ---- The frame's controls (objectName as the variable name) ------------
  QPushButton* cmdStarten = nullptr;
  QPushButton* cmdControle = nullptr;
  QPushButton* cmdVolgende = nullptr;
  QPushButton* cmdPauze = nullptr;
  QLabel* lblTijd3 = nullptr;
  QLabel* lblTijd = nullptr;
  QLabel* lblTijd2 = nullptr;
  QLabel* lbl1 = nullptr;
  QLabel* lblScore = nullptr;
  QLabel* lbl2 = nullptr;
  QLabel* lblMaxScore = nullptr;
  ImageBox* imgControle = nullptr;
  ImageBox* imgGoed = nullptr;
  ImageBox* imgFout = nullptr;
  ImageBox* imgAntwoord = nullptr;   // picture-option windows only
  ImageBox* imgAntwoord2 = nullptr;  // the "imgAntwoord2" of Features::pictures, if any
  QGroupBox* fraInstellen = nullptr;
  QGroupBox* fraInstellen2 = nullptr;  // picture-option windows only
  QGroupBox* fraInstellen3 = nullptr;
  QCheckBox* chkTijd = nullptr;
  QCheckBox* chkBeeld = nullptr;     // picture-option windows only
  QCheckBox* chkSpieken = nullptr;   // picture-option windows only
  QRadioButton* opt1 = nullptr;
  QRadioButton* opt2 = nullptr;
  QPushButton* cmdInstellen = nullptr;
  QFrame* shp1 = nullptr;
  ImageBox* imgHelp = nullptr;
  ImageBox* imgMuziek = nullptr;
  ImageBox* imgSpieken = nullptr;    // Picture and Pair windows
  ImageBox* imgInstellen = nullptr;
  ImageBox* imgVerder = nullptr;
  QLineEdit* txtNiveau = nullptr;
  QLineEdit* txtStart = nullptr;
  QLineEdit* txtBeeld = nullptr;     // picture-option windows only
  QLineEdit* txtAantalOef = nullptr;
  VbTimer* tmrTijd = nullptr;
  VbTimer* tmrSpieken = nullptr;     // Picture and Pair windows
  SpiekPaar* spiekPaar = nullptr;    // Pair windows

 private:
  // Stops every timer of the window and shuts out all further input and
  // timer events; imgVerder_Click calls it first.
  void beginHandOver();
  // Construction (FrameControls.cpp).
  void buildControls();
  void stackControls();  // the panel, toolbar and run buttons over the exercise's controls
  void stackButtons();
  void layoutToolbar(bool five);
  void applyPlaces();
  Features features_;
  int timeLimit_ = 8;
  RunScore score_;  // shown in lblScore and lblMaxScore
  int secondenOver_ = 0;
  int startLijn_ = 0;
  int lijnNummer_ = 1;
  QString lijstPad_;
  bool helpPaused_ = false;  // the help icon stopped a running countdown of an open question
  bool closing_ = false;     // our own close (hand-over), not the window manager's
  QImage background_;  // the gradient, one copy shared by all windows
};

// Constructs an exercise window and runs its explicit load step.
template <typename Window, typename... Args>
QWidget* make(Args&&... args) {
  auto* w = new Window(std::forward<Args>(args)...);
  w->load();
  return w;
}

// Lookups in an exercise's variant table, whose rows carry their `features`.
template <class Row>
const Row* findVariant(const std::vector<Row>& rows, const QString& windowName) {
  for (const Row& r : rows)
    if (r.features.windowName == windowName) return &r;
  return nullptr;
}

template <class Row>
QStringList variantNames(const std::vector<Row>& rows) {
  QStringList names;
  for (const Row& r : rows) names << r.features.windowName;
  return names;
}

}  // namespace frame
