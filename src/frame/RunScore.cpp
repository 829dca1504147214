/*
 * Counts a run's asked and right answers, keeps the last completed run with its level and
 * countdown option, and turns counts into the scoreboard's weighted score text.
 */
#include "frame/RunScore.h"

namespace frame {

QString weightedScore(int aantalJuist, int aantalGevraagd, int niveau, bool tijd) {
  if (aantalGevraagd == 0) return QStringLiteral("-");
  int score = aantalJuist;
  // Level 2 and the countdown each double the score, and both together triple it. For example, 5
  // right gives 15 with both, and 10 with one of them.
  if (niveau == 2 && tijd)
    score *= 3;
  else if (niveau == 2 || tijd)
    score *= 2;
  return QString::number(score);
}

void RunScore::reset() {
  aantalJuist_ = 0;
  aantalGevraagd_ = 0;
}

void RunScore::countAsked() {
  ++aantalGevraagd_;
  if (aantalGevraagd_ == 1) completed_.valid = false;
}

void RunScore::countRight(bool juist) {
  if (juist) ++aantalJuist_;
}

void RunScore::complete(int niveau, bool tijd) {
  completed_ = {true, aantalJuist_, aantalGevraagd_, niveau, tijd};
}

QString RunScore::leavingScore(int niveau, bool tijd) const {
  if (aantalGevraagd_ == 0 && completed_.valid)
    return weightedScore(completed_.juist, completed_.gevraagd, completed_.niveau, completed_.tijd);
  return weightedScore(aantalJuist_, aantalGevraagd_, niveau, tijd);
}

}  // namespace frame
