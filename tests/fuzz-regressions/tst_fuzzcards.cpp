// Card rules that fuzzing got wrong once.
#include "drill/cards.h"

#include <QTest>

using cards::Operation;
using cards::Problem;
using MaybeProblem = std::optional<Problem>;

Q_DECLARE_METATYPE(MaybeProblem)

class TestFuzzCards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void orderedProductsLimitTheAnswer_data();
    void orderedProductsLimitTheAnswer();
};

// Multiplication keeps the larger number on top when both ranges exceed 10, so the bottom number never
// passes the top one: the largest answer is bounded by both ranges' ends, not by their product.
void TestFuzzCards::orderedProductsLimitTheAnswer_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<MaybeProblem>("problem");
    QTest::addRow("bottom range far above the top one: at most 32 x 32")
        << QStringLiteral("33") << QStringLiteral("2331") << MaybeProblem();
    QTest::addRow("top range far above the bottom one: 2330 x 32 is too large")
        << QStringLiteral("2331") << QStringLiteral("33") << MaybeProblem(Problem::AnswerTooLarge);
}

void TestFuzzCards::orderedProductsLimitTheAnswer()
{
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    QFETCH(MaybeProblem, problem);
    QCOMPARE(cards::checkRanges(Operation::Multiplication, top, bottom), problem);
}

QTEST_GUILESS_MAIN(TestFuzzCards)
#include "tst_fuzzcards.moc"
