/*
 * Tests GuideModel against a fixed sample tree: each test builds the guide with sampleGuide,
 * attaches it to a fresh model with setGuide, acts through the model's moveItem, insertItem,
 * removeItem or setData, and checks the resulting tree as an outline string in which children
 * follow their parent in brackets. Two of the tests run QAbstractItemModelTester alongside, so
 * that row signals the model emits out of step with its data fail the test. The last test shows
 * one model in two tree views and carries expansion, current item and scroll position from one
 * view to the other with captureViewState and applyViewState.
 */
#include "document/guidefile.h"
#include "mainwindow/viewstate.h"
#include "util/testmain.h"
#include "util/treeoutline.h"
#include "widgets/guidemodel.h"

#include <QAbstractItemModelTester>
#include <QTest>
#include <QTreeView>

using namespace Lesloper;

namespace {

// A root with "A" (children "A1", "A2" (child "A2x")), "B" and "C".
std::unique_ptr<tstartplanning> sampleGuide()
{
    auto guide = defaultNewGuide();
    tstarter &root = *guide->root;
    // Clearing first leaves only the items added below, so every outline starts from the same tree
    // whatever defaultNewGuide puts under the root.
    root.children.clear();
    tstarter *a = root.addChild(newItem(*guide, QStringLiteral("A")));
    a->addChild(newItem(*guide, QStringLiteral("A1")));
    a->addChild(newItem(*guide, QStringLiteral("A2")))->addChild(newItem(*guide, QStringLiteral("A2x")));
    root.addChild(newItem(*guide, QStringLiteral("B")));
    root.addChild(newItem(*guide, QStringLiteral("C")));
    return guide;
}

} // namespace

class TestGuideModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void moves_data();
    void moves();
    void moveIntoOwnDescendantIsRefused();
    void insertRemoveAndCaption();
    void viewStateTravelsBetweenViews();
};

void TestGuideModel::moves_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("newParent"); // empty: top level
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("after");

    // The row counts positions before the item leaves its old place: with A, B, C on top, row 3
    // puts A after C, and row 2 (next row) puts it before C, giving B A C.
    QTest::newRow("down within the top level") << "A"
                                               << "" << 3 << "B C A[A1 A2[A2x]]";
    QTest::newRow("up within the top level") << "C"
                                             << "" << 0 << "C A[A1 A2[A2x]] B";
    QTest::newRow("one further down") << "A"
                                      << "" << 2 << "B A[A1 A2[A2x]] C";
    // Row 1 inside A falls between A1 and A2.
    QTest::newRow("into another item") << "C"
                                       << "A" << 1 << "A[A1 C A2[A2x]] B";
    QTest::newRow("out to the top level") << "A2x"
                                          << "" << 1 << "A[A1 A2] A2x B C";
}

void TestGuideModel::moves()
{
    QFETCH(QString, item);
    QFETCH(QString, newParent);
    QFETCH(int, row);
    QFETCH(QString, after);
    auto guide = sampleGuide();
    GuideModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setGuide(guide.get());
    // Searches the whole tree for the first exact caption; a caption not found gives an invalid
    // index.
    const auto find = [&model](const QString &caption) {
        const QModelIndexList hits =
            model.match(model.index(0, 0), Qt::DisplayRole, caption, 1, Qt::MatchExactly | Qt::MatchRecursive);
        return hits.value(0);
    };
    // An empty parent caption passes an invalid index, which the model takes as the root.
    QVERIFY(model.moveItem(find(item), newParent.isEmpty() ? QModelIndex() : find(newParent), row));
    QCOMPARE(outline(*guide->root), after);
}

void TestGuideModel::moveIntoOwnDescendantIsRefused()
{
    auto guide = sampleGuide();
    GuideModel model;
    model.setGuide(guide.get());
    const QModelIndex a = model.index(0, 0);
    const QModelIndex a2 = model.index(1, 0, a);
    // A2 lies under A, so this move would make A its own ancestor; moving A into itself is refused
    // as well, and the tree stays as built.
    QVERIFY(!model.moveItem(a, a2, 0));
    QVERIFY(!model.moveItem(a, a, 0));
    QCOMPARE(outline(*guide->root), QStringLiteral("A[A1 A2[A2x]] B C"));
}

void TestGuideModel::insertRemoveAndCaption()
{
    auto guide = sampleGuide();
    GuideModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setGuide(guide.get());
    QTreeView view;
    view.setModel(&model);
    // Row 1 of the top level is B, so B1 becomes B's first child.
    tstarter *inserted = model.insertItem(model.index(1, 0), 0, newItem(*guide, QStringLiteral("B1")));
    QCOMPARE(model.indexOf(inserted), model.index(0, 0, model.index(1, 0)));
    QVERIFY(model.setData(model.indexOf(inserted), QStringLiteral("B-een")));
    QCOMPARE(inserted->caption, QStringLiteral("B-een"));
    // The removed item comes back owned by the caller with its children, detached from the tree.
    std::unique_ptr<tstarter> removed = model.removeItem(model.index(0, 0));
    QCOMPARE(removed->caption, QStringLiteral("A"));
    QCOMPARE(removed->parent, nullptr);
    QCOMPARE(outline(*guide->root), QStringLiteral("B[B-een] C"));
}

void TestGuideModel::viewStateTravelsBetweenViews()
{
    auto guide = sampleGuide();
    // Forty extra items make the 150-pixel-high views scroll, so the scroll position has something
    // to carry.
    for (int i = 0; i < 40; ++i)
        guide->root->addChild(newItem(*guide, QStringLiteral("extra %1").arg(i)));
    GuideModel model;
    model.setGuide(guide.get());
    QTreeView build;
    QTreeView student;
    for (QTreeView *view : {&build, &student}) {
        view->setModel(&model);
        view->resize(200, 150);
        view->show();
    }
    // indexAt below depends on laid-out geometry, which the student view has only once it is
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&student));
    const QModelIndex a = model.index(0, 0);
    const QModelIndex a2 = model.index(1, 0, a);
    build.expand(a);
    build.expand(a2);
    build.setCurrentIndex(model.index(0, 0, a2));
    // Puts A2 (row 1 under A) at the top of the build view; indexAt(1, 1) later checks that the
    // student view shows the same top row.
    build.scrollTo(model.index(1, 0, a), QAbstractItemView::PositionAtTop);

    captureViewState(build);
    applyViewState(student);
    QVERIFY(student.isExpanded(a));
    QVERIFY(student.isExpanded(a2));
    QCOMPARE(model.itemAt(student.currentIndex())->caption, QStringLiteral("A2x"));
    QCOMPARE(model.itemAt(student.indexAt(QPoint(1, 1)))->caption, QStringLiteral("A2"));

    // And back: a collapse in the second view reaches the first.
    student.collapse(a2);
    captureViewState(student);
    applyViewState(build);
    QVERIFY(build.isExpanded(a));
    QVERIFY(!build.isExpanded(a2));
}

LESLOPER_TEST_MAIN(TestGuideModel)
#include "tst_guidemodel.moc"
