#pragma once
// What a monkey run records: the first problem of the current step, the
// last actions for a failure report, and how often each kind of thing
// happened for the summary.

#include <deque>

#include <QMap>
#include <QString>
#include <QStringList>

class MonkeyRecord {
public:
  // A new step: no problem found yet.
  void StartStep() { problem_.clear(); }
  // Keeps the first problem of the step.
  void Expect(bool condition, const QString &what) {
    if (!condition && problem_.isEmpty())
      problem_ = what;
  }
  QString Problem() const { return problem_; }

  void Note(const QString &action) {
    actions_.push_back(action);
    if (actions_.size() > kActionsShown)
      actions_.pop_front();
  }
  QString RecentActions() const {
    QString text;
    for (const QString &action : actions_)
      text += "\n  " + action;
    return text;
  }

  void Count(const QString &what) { ++counts_[what]; }
  QString Summary() const {
    QStringList parts;
    for (auto it = counts_.cbegin(); it != counts_.cend(); ++it)
      parts << QString("%1: %2").arg(it.key()).arg(it.value());
    return parts.join(", ");
  }

private:
  static constexpr size_t kActionsShown = 40;
  QString problem_;
  std::deque<QString> actions_;
  QMap<QString, int> counts_;
};
