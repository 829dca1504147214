#pragma once
// A run's score apart from the window that shows it: the questions asked and
// answered right, the run completed last with the level and countdown option
// it was played with, and the weighted score handed to the scoreboard.
#include <QString>

namespace frame {

// The weighted score text handed to the scoreboard: "-" when nothing was asked.
QString weightedScore(int aantalJuist, int aantalGevraagd, int niveau, bool tijd);

class RunScore {
 public:
  int aantalJuist() const { return aantalJuist_; }
  int aantalGevraagd() const { return aantalGevraagd_; }

  // The load routine: both counters back to 0. A completed run is kept.
  void reset();
  // One more question asked; the first of a run forgets the completed run.
  void countAsked();
  void countRight(bool juist);
  // The run has asked all its questions, at this level and countdown option.
  void complete(int niveau, bool tijd);
  bool hasCompleted() const { return completed_.valid; }

  // The score the scoreboard gets when the child leaves: the completed run's
  // while the next run has asked nothing, else the run so far at the level
  // and countdown option that stand now.
  QString leavingScore(int niveau, bool tijd) const;

 private:
  struct Completed {
    bool valid = false;
    int juist = 0, gevraagd = 0, niveau = 1;
    bool tijd = true;
  };
  int aantalJuist_ = 0;
  int aantalGevraagd_ = 0;
  Completed completed_;
};

}  // namespace frame
