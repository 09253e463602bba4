/*
 * Qt Test checks of TGameOptionsPanel. SetMachine builds the memory list and the cores range from
 * installed kilobytes and processor count. SetDefaults pushes a TSettings into the widgets, and
 * Options and StoreInto read the same values back out. ShowRows hides or shows whole rule and
 * engine row groups. Every widget is found through findChild by object name, so renaming a widget
 * object breaks these tests; each test builds its own fresh panel.
 */
#include "dialogs/ugameoptions.h"
#include "testing.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>

class TestGameOptions : public QObject {
    Q_OBJECT
private slots:
    void memoryItemsFollowInstalledMemory_data();
    void memoryItemsFollowInstalledMemory();
    void coresAreLimitedToTheProcessors();
    void filledFromSettingsAndReadBack();
    void indexBeyondTheListKeepsTheSelection();
    void variantHintOnLabelAndList();
    void rowsShownByGroup_data();
    void rowsShownByGroup();

private:
    // Collects item texts in display order, so a QCOMPARE against it also checks the order of the
    // items.
    static QStringList Items(const QComboBox &box)
    {
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        return items;
    }
};

// The gigabyte items appear only above each size, not at it. For example, 1048576 KB is exactly 1
// G and adds nothing, while 1048577 KB adds "1 G". The visible-rows column tracks the item count
// (4, 5, 8) until it stops at 12 for the 13-item list.
void TestGameOptions::memoryItemsFollowInstalledMemory_data()
{
    QTest::addColumn<qint64>("installedKB");
    QTest::addColumn<QStringList>("gigabyteItems");
    QTest::addColumn<int>("rows");
    // Zero stands for a failed memory query: only the four megabyte items remain.
    QTest::newRow("query failed") << qint64(0) << QStringList{} << 4;
    QTest::newRow("exactly 1 G") << qint64(1048576) << QStringList{} << 4;
    QTest::newRow("just over 1 G") << qint64(1048577) << QStringList{"1 G"} << 5;
    QTest::newRow("16 G") << qint64(16777216) << QStringList{"1 G", "2 G", "4 G", "8 G"} << 8;
    QTest::newRow("over 256 G") << qint64(268435457)
                                << QStringList{"1 G", "2 G", "4 G", "8 G", "16 G", "32 G", "64 G", "128 G", "256 G"}
                                << 12;
}

void TestGameOptions::memoryItemsFollowInstalledMemory()
{
    QFETCH(qint64, installedKB);
    QFETCH(QStringList, gigabyteItems);
    QFETCH(int, rows);
    TGameOptionsPanel panel;
    panel.SetMachine(268435457, 4);  // a second filling replaces the first
    panel.SetMachine(installedKB, 4);
    const auto *memory = panel.findChild<QComboBox *>("cbMemory");
    QCOMPARE(Items(*memory), QStringList({"64 M", "128 M", "256 M", "512 M"}) + gigabyteItems);
    QCOMPARE(memory->maxVisibleItems(), rows);
    // Index 3 ("512 M") is the starting selection whatever memory is installed.
    QCOMPARE(memory->currentIndex(), 3);
    // Item i means 64 << i megabytes: the last of 13 is 256 gigabytes.
    if (memory->count() == 13)
        QCOMPARE(MemoryIndexToMB(12), 262144);
}

// With 8 processors the label names the limit, the spin box runs 1 to 8 and starts at 2. The depth
// box is 1 to 50 and starts at 20, independent of the machine.
void TestGameOptions::coresAreLimitedToTheProcessors()
{
    TGameOptionsPanel panel;
    panel.SetMachine(0, 8);
    QCOMPARE(panel.findChild<QLabel *>("laCores")->text(), QString("Max 8 cores"));
    const auto *cores = panel.findChild<QSpinBox *>("seCores");
    QCOMPARE(cores->minimum(), 1);
    QCOMPARE(cores->maximum(), 8);
    QCOMPARE(cores->value(), 2);
    const auto *depth = panel.findChild<QSpinBox *>("seDepth");
    QCOMPARE(depth->minimum(), 1);
    QCOMPARE(depth->maximum(), 50);
    QCOMPARE(depth->value(), 20);
}

// 16 G yields eight memory items, so index 4 exists. It maps to 64 << 4 = 1024 MB, and timer index
// 11 maps to 60 minutes. The same indices come back unchanged through both Options and StoreInto.
void TestGameOptions::filledFromSettingsAndReadBack()
{
    TGameOptionsPanel panel;
    panel.SetMachine(16777216, 8);
    TSettings settings;
    settings.VariantIndex = 3;
    settings.TimerIndex = 11;
    settings.MemoryIndex = 4;
    settings.Cores = 6;
    settings.SearchDepth = 33;
    panel.SetDefaults(settings);
    const TGameOptions options = panel.Options();
    QCOMPARE(options.VariantName, QString("janggi"));
    QCOMPARE(options.VariantIndex, 3);
    QCOMPARE(options.MinutesIndex, 11);
    QCOMPARE(TimerIndexToMinutes(options.MinutesIndex), 60);
    QCOMPARE(panel.findChild<QComboBox *>("cbMinutes")->currentText(), QString("60 min"));
    QCOMPARE(options.MemoryIndex, 4);
    QCOMPARE(MemoryIndexToMB(options.MemoryIndex), 1024);
    QCOMPARE(options.Cores, 6);
    QCOMPARE(options.SearchDepth, 33);
    TSettings stored;
    panel.StoreInto(stored);
    QCOMPARE(stored.VariantIndex, 3);
    QCOMPARE(stored.TimerIndex, 11);
    QCOMPARE(stored.MemoryIndex, 4);
    QCOMPARE(stored.Cores, 6);
    QCOMPARE(stored.SearchDepth, 33);
}

// Each index here lies past its list, for example memory index 6 with only four items on a 0 KB
// machine. The panel then keeps its starting selections: variant 2, timer 2 and memory 3.
void TestGameOptions::indexBeyondTheListKeepsTheSelection()
{
    TGameOptionsPanel panel;
    panel.SetMachine(0, 8);
    TSettings settings;
    settings.VariantIndex = 7;
    settings.TimerIndex = 12;
    settings.MemoryIndex = 6;
    panel.SetDefaults(settings);
    const TGameOptions options = panel.Options();
    QCOMPARE(options.VariantIndex, 2);
    QCOMPARE(options.VariantName, QString("janggimodern"));
    QCOMPARE(options.MinutesIndex, 2);
    QCOMPARE(options.MemoryIndex, 3);
}

void TestGameOptions::variantHintOnLabelAndList()
{
    TGameOptionsPanel panel;
    // The tooltip holds one line per variant in list order, each written as "name = description".
    // The label carries the identical text.
    const QString hint = panel.findChild<QComboBox *>("cbVariant")->toolTip();
    QCOMPARE(hint.split('\n'), QStringList({QString::fromUtf8("janggicasual = 승부제 및 빅장 없음"),
                                            QString::fromUtf8("janggitraditional = 승부제 및 빅장 있음"),
                                            QString::fromUtf8("janggimodern = 점수제 및 빅장 없음"),
                                            QString::fromUtf8("janggi = 점수제 및 빅장 있음")}));
    QCOMPARE(panel.findChild<QLabel *>("laVariant")->toolTip(), hint);
}

void TestGameOptions::rowsShownByGroup_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("ruleShown");
    QTest::addColumn<bool>("engineShown");
    QTest::newRow("rule") << int(TGameOptionsPanel::orRule) << true << false;
    QTest::newRow("engine") << int(TGameOptionsPanel::orEngine) << false << true;
    QTest::newRow("all") << int(TGameOptionsPanel::orAll) << true << true;
}

void TestGameOptions::rowsShownByGroup()
{
    QFETCH(int, rows);
    QFETCH(bool, ruleShown);
    QFETCH(bool, engineShown);
    TGameOptionsPanel panel;
    // orAll - rows first shows a different group, so the later call is seen to replace rather than
    // add.
    panel.ShowRows(TGameOptionsPanel::orAll - rows);  // a later choice replaces an earlier one
    panel.ShowRows(rows);
    // isVisibleTo(&panel) judges visibility relative to the panel, so the checks hold without
    // showing the panel on screen.
    const auto shown = [&panel](const char *name) { return panel.findChild<QWidget *>(name)->isVisibleTo(&panel); };
    for (const char *name : {"laVariant", "cbVariant", "laMinutes", "cbMinutes"})
        QVERIFY2(shown(name) == ruleShown, name);
    for (const char *name : {"laMemory", "cbMemory", "laCores", "seCores", "laDepth", "seDepth"})
        QVERIFY2(shown(name) == engineShown, name);
}

QTEST_MAIN(TestGameOptions)
#include "tst_gameoptions.moc"
