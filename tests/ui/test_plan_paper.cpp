// The paper of a plan page: Letter where the user's paper or territory is
// Letter, A4 everywhere else.

#include <QTest>

#include "ui/plan/plan_paper.h"

// Checks the choice between Letter and A4 by two routes: from a width and height in whole
// millimetres, and from the territory of a locale name. Qt Test runs each test once per row of the
// matching _data slot, so column names and types must agree with the QFETCH lines.
class PlanPaperTest : public QObject {
  Q_OBJECT

private slots:
  void bySize_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    // LC_PAPER of en_US, en_CA, es_MX ... and of de_DE, en_GB, C.
    QTest::newRow("letter") << 216 << 279 << QPageSize::Letter;
    QTest::newRow("a4") << 210 << 297 << QPageSize::A4;
    // Legal has Letter's width of 216, so a match on width alone would fail here.
    QTest::newRow("legal is not letter") << 216 << 356 << QPageSize::A4;
    // Letter's sides swapped count as A4: the order of width and height matters.
    QTest::newRow("letter turned") << 279 << 216 << QPageSize::A4;
  }

  void bySize() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QPageSize::PageSizeId, paper);
    QCOMPARE(PaperOfSize(width, height), paper);
  }

  void byTerritory_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    // The same language appears on both sides, as in en_US and en_GB or es_MX and es_AR, so
    // language cannot decide the paper.
    const QList<std::pair<const char *, QPageSize::PageSizeId>> table{
        {"en_US", QPageSize::Letter}, {"es_US", QPageSize::Letter}, {"en_CA", QPageSize::Letter},
        {"fr_CA", QPageSize::Letter}, {"es_MX", QPageSize::Letter}, {"es_CL", QPageSize::Letter},
        {"es_CO", QPageSize::Letter}, {"es_VE", QPageSize::Letter}, {"fil_PH", QPageSize::Letter},
        {"es_PR", QPageSize::Letter}, {"es_GT", QPageSize::Letter}, {"es_CR", QPageSize::Letter},
        {"en_GB", QPageSize::A4},     {"de_DE", QPageSize::A4},     {"fr_FR", QPageSize::A4},
        {"en_AU", QPageSize::A4},     {"en_IN", QPageSize::A4},     {"pt_BR", QPageSize::A4},
        {"es_AR", QPageSize::A4},     {"ja_JP", QPageSize::A4},     {"ar_EG", QPageSize::A4},
        {"C", QPageSize::A4},
    };
    for (const auto &[locale, paper] : table)
      QTest::newRow(locale) << QString(locale) << paper;
  }

  void byTerritory() {
    QFETCH(QString, locale);
    QFETCH(QPageSize::PageSizeId, paper);
    // "C" has no territory of its own and yields QLocale::AnyTerritory, so its row covers the A4
    // fallback.
    QCOMPARE(PaperOfTerritory(QLocale(locale).territory()), paper);
  }
};

QTEST_GUILESS_MAIN(PlanPaperTest)

#include "test_plan_paper.moc"
