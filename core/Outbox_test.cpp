// Results waiting on the pupil's computer for the school's folder: each delivered exactly once,
// never over another file, and never a half-written one.
#include "core/Outbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace {

const QString Name = QStringLiteral("Radezo Ruda Test Anna- Friday December 11 2026- 10-00 AM.txt");
const QString Numbered = QStringLiteral("Radezo Ruda Test Anna- Friday December 11 2026- 10-00 AM (2).txt");
const QByteArray Bytes("Radezo Ruda Test Practice - Anna\r\nNumber Correct: 12\r\n");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A folder per pupil is named after the user logged in (`$USER`).
QString loginName()
{
    const passwd* account = ::getpwuid(::geteuid());
    return QString::fromLocal8Bit(account->pw_name);
}

QStringList files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

class OutboxTest : public QObject {
    Q_OBJECT
private slots:
    void aKeptResultWaitsWithItsDestination()
    {
        QTemporaryDir dir;
        const QString outbox = dir.filePath(QStringLiteral("waiting"));
        const QString school = dir.filePath(QStringLiteral("school/anna"));
        const SaveOutcome kept = Outbox::keep(outbox, school, Name, Bytes);
        QVERIFY2(kept.saved, qPrintable(kept.error));
        QVERIFY(kept.waiting);
        QCOMPARE(kept.destination, school);
        QCOMPARE(readAll(kept.path), Bytes);
        const QList<Outbox::Waiting> waiting = Outbox::waiting(outbox);
        QCOMPARE(waiting.size(), 1);
        QCOMPARE(waiting.first().path, kept.path);
        QCOMPARE(waiting.first().destination, school);

        // Saved again from the same window while the school's folder is still away: one result waits.
        const SaveOutcome again = Outbox::keep(outbox, school, Name, Bytes, kept);
        QVERIFY(again.saved);
        QCOMPARE(Outbox::waiting(outbox).size(), 1);
    }

    // What is already in the school's folder decides what a delivery writes.
    void deliveredExactlyOnce_data()
    {
        QTest::addColumn<QByteArray>("alreadyThere"); // at the result's name; empty: nothing
        QTest::addColumn<QStringList>("afterwards"); // by name
        QTest::addColumn<QString>("result"); // the file that holds the result
        QTest::addColumn<int>("delivered");
        QTest::addColumn<int>("sameBytesThere");
        QTest::newRow("a free name") << QByteArray() << QStringList{Name} << Name << 1 << 0;
        QTest::newRow("the same bytes there: not written again") << Bytes << QStringList{Name} << Name << 0 << 1;
        QTest::newRow("another file at the name: kept, the result takes (2)")
            << QByteArray("another pupil's test\r\n") << QStringList{Numbered, Name} << Numbered << 1 << 0;
    }
    void deliveredExactlyOnce()
    {
        QFETCH(QByteArray, alreadyThere);
        QFETCH(QStringList, afterwards);
        QFETCH(QString, result);
        QFETCH(int, delivered);
        QFETCH(int, sameBytesThere);
        QTemporaryDir dir;
        const QString outbox = dir.filePath(QStringLiteral("waiting"));
        const QString school = dir.filePath(QStringLiteral("school"));
        QVERIFY(QDir().mkpath(school));
        if (!alreadyThere.isEmpty())
            writeFile(QDir(school).filePath(Name), alreadyThere);
        QVERIFY(Outbox::keep(outbox, school, Name, Bytes).saved);

        const Outbox::Delivery first = Outbox::deliver(outbox);
        QCOMPARE(first.delivered, delivered);
        QCOMPARE(first.alreadyThere, sameBytesThere);
        QCOMPARE(first.left, 0);
        QCOMPARE(files(school), afterwards);
        QCOMPARE(readAll(QDir(school).filePath(result)), Bytes);
        if (!alreadyThere.isEmpty())
            QCOMPARE(readAll(QDir(school).filePath(Name)), alreadyThere);
        QVERIFY(Outbox::waiting(outbox).isEmpty());

        // Nothing is delivered twice.
        const Outbox::Delivery second = Outbox::deliver(outbox);
        QCOMPARE(second.delivered + second.alreadyThere + second.left, 0);
        QCOMPARE(files(school), afterwards);
    }

    // A delivery that stopped after writing (the program ended before the waiting file went) finds
    // its file there, numbered too, and writes nothing again.
    void aDeliveryStoppedMidwayIsNotRepeated()
    {
        QTemporaryDir dir;
        const QString outbox = dir.filePath(QStringLiteral("waiting"));
        const QString school = dir.filePath(QStringLiteral("school"));
        QVERIFY(QDir().mkpath(school));
        writeFile(QDir(school).filePath(Name), "another pupil's test\r\n");
        writeFile(QDir(school).filePath(Numbered), Bytes);
        QVERIFY(Outbox::keep(outbox, school, Name, Bytes).saved);
        const Outbox::Delivery delivery = Outbox::deliver(outbox);
        QCOMPARE(delivery.alreadyThere, 1);
        QCOMPARE(files(school), (QStringList{Numbered, Name}));
        QVERIFY(Outbox::waiting(outbox).isEmpty());
    }

    // A file still being written into the waiting folder (or left by a save that stopped) is no
    // result: it is neither listed nor delivered.
    void aPartialWaitingFileIsNeverDelivered()
    {
        QTemporaryDir dir;
        const QString outbox = dir.filePath(QStringLiteral("waiting"));
        const QString school = dir.filePath(QStringLiteral("school"));
        QVERIFY(QDir().mkpath(school));
        const SaveOutcome kept = Outbox::keep(outbox, school, Name, Bytes);
        QVERIFY(kept.saved);
        const QString folder = QFileInfo(kept.path).path();
        QVERIFY(QFile::remove(kept.path));
        writeFile(QDir(folder).filePath(QStringLiteral(".saving-Ab12Cd.unfinished")), "Radezo Ruda Te");
        QVERIFY(Outbox::waiting(outbox).isEmpty());
        const Outbox::Delivery delivery = Outbox::deliver(outbox);
        QCOMPARE(delivery.delivered + delivery.alreadyThere + delivery.left, 0);
        QCOMPARE(QDir(school).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // A school's folder whose parent is not there yet: the result waits, and goes once a technician
    // has made the parent; the pupil's program never makes it.
    void aResultWaitsUntilTheSchoolFolderCanBeMade()
    {
        QTemporaryDir dir;
        const QString outbox = dir.filePath(QStringLiteral("waiting"));
        const QString parent = dir.filePath(QStringLiteral("srv/results"));
        const QString school = parent + QLatin1Char('/') + loginName();
        QVERIFY(Outbox::keep(outbox, school, Name, Bytes).saved);
        const Outbox::Delivery refused = Outbox::deliver(outbox);
        QCOMPARE(refused.left, 1);
        QCOMPARE(refused.problems.size(), 1);
        QVERIFY(!QFileInfo::exists(parent));
        QCOMPARE(Outbox::waiting(outbox).size(), 1);

        QVERIFY(QDir().mkpath(parent));
        QCOMPARE(Outbox::deliver(outbox).delivered, 1);
        QCOMPARE(files(school), QStringList{Name});
        QVERIFY(Outbox::waiting(outbox).isEmpty());
    }

    // A school's folder that cannot be written (a read-only share, or one the pupil may not write):
    // the result stays waiting, whole.
    void anUnwritableSchoolFolderLeavesTheResultWaiting()
    {
        if (::geteuid() == 0)
            QSKIP("root writes into any folder; tests/saving_faults_test.sh checks this as another user");
        QTemporaryDir dir;
        const QString outbox = dir.filePath(QStringLiteral("waiting"));
        const QString school = dir.filePath(QStringLiteral("school"));
        QVERIFY(QDir().mkpath(school));
        QVERIFY(QFile::setPermissions(school, QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(Outbox::keep(outbox, school, Name, Bytes).saved);
        QCOMPARE(Outbox::deliver(outbox).left, 1);
        QCOMPARE(readAll(Outbox::waiting(outbox).first().path), Bytes);
        QVERIFY(QFile::setPermissions(school, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
};

QTEST_GUILESS_MAIN(OutboxTest)
#include "Outbox_test.moc"
