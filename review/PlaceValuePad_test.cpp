// The place-value pad in the practice window: its layouts by answer length, a digit per place,
// Erase Answer, and nothing left over after the question.
#include "kit/Forms.h"
#include "kit/SoundCue.h"
#include "review/PracticeWindow.h"
#include "core/ReviewSession.h"
#include "testsupport/FormsTesting.h"
#include "testsupport/RecordingSoundBackend.h"

#include <QTest>

namespace {
// Indexed by place as the pad's own parts are, 0 hundreds, 1 tens, 2 ones; each name is the stem
// of that place's part names, such as "tensDigit4" or "onesBlank".
const char* const Places[3] = {"hundreds", "tens", "ones"};

// Opens the practice window on a session whose pool holds only `fact`, then clicks the first
// target, so the question on show is always `fact` and its pad is drawn.
PracticeWindow* presenting(const QString& fact)
{
    PracticeWindow* window = Forms::show<PracticeWindow>();
    window->begin(review::ReviewSession::withPool({}, QStringList{fact, fact}));
    window->findChild<PictureButton*>(QStringLiteral("target1"))->click();
    return window;
}

// A lookup that finds nothing warns with the part's name, so the failing test shows which object
// name it expected.
template <class T> T* part(PracticeWindow* window, const QString& name)
{
    auto* found = window->findChild<T*>(name);
    if (!found)
        qWarning("no part named %s", qPrintable(name));
    return found;
}

// A digit button: "ones 6".
void click(PracticeWindow* window, const QString& placeAndDigit)
{
    // "ones 6" becomes the object name "onesDigit6"; the button must be on show, so a click on a
    // row that the answer's length leaves hidden fails.
    const QStringList words = placeAndDigit.split(u' ');
    const QString name = words.at(0) + QStringLiteral("Digit") + words.at(1);
    auto* button = window->findChild<PictureButton*>(name);
    QVERIFY2(button && button->isVisible(), qPrintable(name));
    button->click();
}

// The digit a place shows: "" for its blank tile, "-" for none, "?" when more than one shows.
QString placeShows(PracticeWindow* window, int place)
{
    // A place with only its blank on show gives "", with nothing on show "-", and with the blank
    // and a digit both on show the count reaches 2 and gives "?".
    const QString stem = QString::fromLatin1(Places[place]);
    const bool blank = part<Picture>(window, stem + QStringLiteral("Blank"))->isVisible();
    QString shown = blank ? QString() : QStringLiteral("-");
    int count = blank ? 1 : 0;
    for (int digit = 0; digit <= 9; ++digit) {
        if (part<Picture>(window, stem + QStringLiteral("Tile") + QString::number(digit))->isVisible()) {
            shown = QString::number(digit);
            ++count;
        }
    }
    return count > 1 ? QStringLiteral("?") : shown;
}

QStringList places(PracticeWindow* w)
{
    return {placeShows(w, 0), placeShows(w, 1), placeShows(w, 2)};
}
} // namespace

class PadTest : public QObject {
    Q_OBJECT
    // The test seams this fixture holds; each is restored when its guard goes.
    SeamGuard fixedSound;
private slots:
    // Each test starts with no recorded cues, and sound cues go to the recorder instead of being
    // played.
    void init()
    {
        recorder.cues.clear();
        fixedSound = Sound::fixBackend(&recorder);
    }
    // Closing every form leaves no window behind for the next test's Forms::show.
    void cleanup() { FormsTesting::closeAll(); }

    // The answers 6, 12 and 100 take one, two and three places. Pixel values are the pad's twips
    // at 15 to a pixel: with three places TileLeft {4680, 6000, 7320} gives 312, 400, 488; with
    // three places only the hundreds back shows, as it names all three rows.
    void layouts_data()
    {
        QTest::addColumn<QString>("fact");
        QTest::addColumn<QString>("rows"); // rows shown: H, T, O
        QTest::addColumn<QString>("backs"); // backs shown: H, T, O
        QTest::addColumn<QList<int>>("tileLefts"); // px, hundreds/tens/ones, -1 unused
        QTest::newRow("one digit") << "3  x  2 = 6"
                                   << "O"
                                   << "O" << QList<int>{-1, -1, 400};
        QTest::newRow("two digits") << "25 - 13 = 12"
                                    << "TO"
                                    << "TO" << QList<int>{-1, 352, 440};
        QTest::newRow("three digits") << "10 x 10 = 100"
                                      << "HTO"
                                      << "H" << QList<int>{312, 400, 488};
    }
    // Every digit of a shown row stands at 256 + 48 × digit (twips 3840 + 720 × digit), on row
    // tops 384, 432, 480. All eleven tiles of a place sit at one spot, top 283 (TileTop 4250 / 15,
    // rounded down).
    void layouts()
    {
        QFETCH(QString, fact);
        QFETCH(QString, rows);
        QFETCH(QString, backs);
        QFETCH(QList<int>, tileLefts);
        PracticeWindow* w = presenting(fact);
        const QChar letters[3] = {u'H', u'T', u'O'};
        const int rowTop[] = {384, 432, 480};
        for (int place = 0; place < 3; ++place) {
            const QString stem = QString::fromLatin1(Places[place]);
            const bool shown = rows.contains(letters[place]);
            for (int digit = 0; digit <= 9; ++digit) {
                auto* button = part<PictureButton>(w, stem + QStringLiteral("Digit") + QString::number(digit));
                QCOMPARE(button->isVisible(), shown);
                if (shown)
                    QCOMPARE(button->mapTo(w, QPoint()), QPoint(256 + 48 * digit, rowTop[place]));
            }
            QCOMPARE(part<Picture>(w, stem + QStringLiteral("Back"))->isVisible(), backs.contains(letters[place]));
            auto* blank = part<Picture>(w, stem + QStringLiteral("Blank"));
            QCOMPARE(blank->isVisible(), tileLefts[place] >= 0);
            if (tileLefts[place] < 0)
                continue;
            QCOMPARE(blank->mapTo(w, QPoint()), QPoint(tileLefts[place], 283));
            for (int digit = 0; digit <= 9; ++digit)
                QCOMPARE(part<Picture>(w, stem + QStringLiteral("Tile") + QString::number(digit))->mapTo(w, QPoint()),
                         QPoint(tileLefts[place], 283));
        }
    }

    // The pad takes clicks only where its parts are: Check Answer, level with the tiles, and the
    // question panel above the rows stay the window's.
    void clicksBesideThePadGoThrough()
    {
        // The pad's mask covers only its shown parts. Check Answer starts at x 584 and Erase
        // Answer at x 184, both level with the tiles, so these points reach them. A point inside
        // the shown hundreds 5 button reaches the pad.
        PracticeWindow* w = presenting(QStringLiteral("10 x 10 = 100"));
        QCOMPARE(w->childAt(QPoint(644, 310)), part<QWidget>(w, QStringLiteral("checkAnswerButton")));
        QCOMPARE(w->childAt(QPoint(240, 310)), part<QWidget>(w, QStringLiteral("eraseAnswerButton")));
        QCOMPARE(w->childAt(QPoint(256 + 48 * 5 + 10, 384 + 10)), part<QWidget>(w, QStringLiteral("hundredsDigit5")));
    }

    // One window row of the composing table in core/PadEntry_test.cpp: the tiles clicked are the
    // answer judged.
    void theTilesClickedAreTheAnswer()
    {
        // Clicking hundreds 0, tens 4 and ones 5 records the answer "45": the leading zero is not
        // kept. The one cue is the open sound from presenting; judging adds none here.
        PracticeWindow* w = presenting(QStringLiteral("9  x 45 = 405"));
        for (const char* digit : {"hundreds 0", "tens 4", "ones 5"})
            click(w, QString::fromLatin1(digit));
        part<PictureButton>(w, QStringLiteral("checkAnswerButton"))->click();
        QCOMPARE(w->session().answers(), QStringList{"45"});
        QCOMPARE(recorder.cues, QStringList{"\\OPEN.WAV"});
    }

    void digitsReplaceOnlyTheirOwnPlace()
    {
        // A second click on the digit already shown leaves it shown. A click changes only its own
        // place's tile.
        PracticeWindow* w = presenting(QStringLiteral("10 x 10 = 100"));
        QCOMPARE(places(w), (QStringList{"", "", ""}));
        click(w, QStringLiteral("tens 2"));
        QCOMPARE(places(w), (QStringList{"", "2", ""}));
        click(w, QStringLiteral("hundreds 5"));
        click(w, QStringLiteral("tens 9"));
        click(w, QStringLiteral("tens 9"));
        QCOMPARE(places(w), (QStringList{"5", "9", ""}));
    }

    void eraseAnswerBlanksEveryUsedPlace()
    {
        // With a two-digit answer, hundreds shows nothing at all. Erase blanks tens and ones but
        // keeps their rows. An all-blank pad is judged as "No Answer".
        PracticeWindow* w = presenting(QStringLiteral("25 - 13 = 12"));
        click(w, QStringLiteral("tens 1"));
        click(w, QStringLiteral("ones 2"));
        part<PictureButton>(w, QStringLiteral("eraseAnswerButton"))->click();
        QCOMPARE(places(w), (QStringList{"-", "", ""}));
        QVERIFY(part<QWidget>(w, QStringLiteral("tensDigit0"))->isVisible()
                && part<QWidget>(w, QStringLiteral("onesDigit0"))->isVisible());
        part<PictureButton>(w, QStringLiteral("checkAnswerButton"))->click();
        QCOMPARE(w->session().answers(), QStringList{"No Answer"});
    }

    void nothingStaysAfterTheQuestion_data()
    {
        QTest::addColumn<bool>("check");
        QTest::newRow("after Check Answer") << true;
        QTest::newRow("after Go Back") << false;
    }
    // After either way off the question, no tile of any place is on show, and the tile boxes are
    // parked at x 912 (ParkedLeft 13680 / 15). Every digit button and back is hidden.
    void nothingStaysAfterTheQuestion()
    {
        QFETCH(bool, check);
        PracticeWindow* w = presenting(QStringLiteral("60 + 40 = 100"));
        click(w, QStringLiteral("hundreds 1"));
        part<PictureButton>(w, QLatin1String(check ? "checkAnswerButton" : "goBackButton"))->click();
        QCOMPARE(places(w), (QStringList{"-", "-", "-"}));
        QCOMPARE(part<QWidget>(w, QStringLiteral("hundredsTile1"))->mapTo(w, QPoint()).x(), 912);
        QCOMPARE(part<QWidget>(w, QStringLiteral("onesBlank"))->mapTo(w, QPoint()).x(), 912);
        for (int place = 0; place < 3; ++place) {
            const QString stem = QString::fromLatin1(Places[place]);
            for (int digit = 0; digit <= 9; ++digit)
                QVERIFY(!part<QWidget>(w, stem + QStringLiteral("Digit") + QString::number(digit))->isVisible());
            QVERIFY(!part<QWidget>(w, stem + QStringLiteral("Back"))->isVisible());
        }
    }

private:
    RecordingSoundBackend recorder;
};

QTEST_MAIN(PadTest)
#include "PlaceValuePad_test.moc"
