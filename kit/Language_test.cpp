// The pupil's language: which catalogue the desktop asks for, and the pictures' words drawn from it.
#include "kit/Language.h"
#include "kit/PictureWords.h"
#include "kit/ProgramVersion.h"
#include "kit/Pictures.h"

#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QTranslator>

namespace {

// A catalogue for the tests: the messages it is given, in any context.
class TableTranslator : public QTranslator {
public:
    explicit TableTranslator(QHash<QString, QString> table)
        : m_table(std::move(table))
    { }
    // Context, disambiguation and number are ignored. A text missing from the table yields a null
    // QString, which QCoreApplication::translate treats as no answer, so the English words stay.
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return m_table.value(QString::fromUtf8(sourceText));
    }
    // QTreanslator::isEmpty is true when no catalogue file was loaded, and this table loads none,
    // so it must claim to hold messages.
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_table;
};

// Installs a translator while this object lives and removes it on destruction, so no test leaves a
// catalogue in force for the next. It does not own the translator, which must be declared first so
// that it outlives the removal.
struct Installed {
    explicit Installed(QTranslator* translator)
        : m_translator(translator)
    {
        QCoreApplication::installTranslator(m_translator);
    }
    ~Installed() { QCoreApplication::removeTranslator(m_translator); }
    QTranslator* m_translator;
};

// A picture 126 units wide whose word is drawn twice at size 21: first as a white stroked halo,
// then as the face. A {{TEXT}} template line and a line of figures follow.
const QByteArray Button = R"(<svg xmlns="http://www.w3.org/2000/svg" width="126" height="88" viewBox="0 0 126 88">
<rect width="126" height="88" rx="12" fill="#FFD24D"/>
<text x="63" y="53.5" font-size="21" text-anchor="middle" font-weight="bold" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="3">Save</text>
<text x="63" y="53.5" font-size="21" text-anchor="middle" font-weight="bold" fill="#122A52">Save</text>
<text x="63" y="80" font-size="12" text-anchor="middle" fill="#122A52">{{TEXT}}</text>
<text x="20" y="80" font-size="12" text-anchor="start" fill="#122A52">60</text>
</svg>
)";

struct Line {
    QString attributes;
    QString words;
};

// Every <text> element whose content has no nested tag, in document order. An element holding a
// <tspan> does not match the pattern and is left out.
QList<Line> lines(const QByteArray& svg)
{
    QList<Line> found;
    static const QRegularExpression element(QStringLiteral("<text([^>]*)>([^<]*)</text>"));
    auto it = element.globalMatch(QString::fromUtf8(svg));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        found.append({match.captured(1), match.captured(2)});
    }
    return found;
}

QString attribute(const QString& attributes, const char* key)
{
    return QRegularExpression(QStringLiteral("(?:^|\\s)%1=\"([^\"]*)\"").arg(QLatin1String(key)))
        .match(attributes)
        .captured(1);
}

// Where a line of words is drawn across its picture, in the picture's units.
std::pair<qreal, qreal> span(const Line& line)
{
    // Measured as textWidth in PictureWords measures: the font is set 16 times larger and the
    // advance divided by 16, so font-size 21 is measured at 336 pixels.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(attribute(line.attributes, "font-weight") == QLatin1String("bold"));
    font.setPixelSize(qRound(attribute(line.attributes, "font-size").toDouble() * 16));
    QString words = line.words;
    // "&amp;" is undone last, so an escaped "&amp;lt;" becomes "&lt;" and not "<".
    words.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    const qreal width = QFontMetricsF(font).horizontalAdvance(words) / 16;
    const qreal x = attribute(line.attributes, "x").toDouble();
    const QString anchor = attribute(line.attributes, "text-anchor");
    // With middle the words straddle x: a 40-unit line at x 63 spans 43 to 83. End puts them left
    // of x, and any other anchor puts them right of it.
    if (anchor == QLatin1String("middle"))
        return {x - width / 2, x + width / 2};
    if (anchor == QLatin1String("end"))
        return {x - width, x};
    return {x, x + width};
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    // LANGUAGE's colon list comes first, then the first set of LC_ALL, LC_MESSAGES and LANG.
    // Codeset and modifier are dropped ("es_ES.UTF-8@euro" gives "es_ES"). A C or POSIX locale
    // gives no languages even when LANGUAGE names some.
    void theDesktopsLanguages_data()
    {
        QTest::addColumn<QString>("language"); // LANGUAGE
        QTest::addColumn<QString>("all"); // LC_ALL
        QTest::addColumn<QString>("messages"); // LC_MESSAGES
        QTest::addColumn<QString>("lang"); // LANG
        QTest::addColumn<QStringList>("wanted");
        QTest::newRow("LANG alone") << ""
                                    << ""
                                    << ""
                                    << "de_DE.UTF-8" << QStringList{"de_DE"};
        QTest::newRow("LC_ALL before LANG") << ""
                                            << "fr_FR.UTF-8"
                                            << ""
                                            << "de_DE.UTF-8" << QStringList{"fr_FR"};
        QTest::newRow("LC_MESSAGES before LANG") << ""
                                                 << ""
                                                 << "es_ES.UTF-8@euro"
                                                 << "de_DE.UTF-8" << QStringList{"es_ES"};
        QTest::newRow("LANGUAGE list first") << "fr:de"
                                             << ""
                                             << ""
                                             << "es_ES.UTF-8" << QStringList{"fr", "de", "es_ES"};
        QTest::newRow("LANGUAGE ignored under C") << "fr:de"
                                                  << ""
                                                  << ""
                                                  << "C.UTF-8" << QStringList{};
        QTest::newRow("POSIX") << ""
                               << "POSIX"
                               << ""
                               << "de_DE.UTF-8" << QStringList{};
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << "" << QStringList{};
    }
    void theDesktopsLanguages()
    {
        QFETCH(QString, language);
        QFETCH(QString, all);
        QFETCH(QString, messages);
        QFETCH(QString, lang);
        QFETCH(QStringList, wanted);
        const QHash<QByteArray, QString> environment{
            {"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
        // The environment is read through a lambda over this fixed table, with an empty value
        // meaning unset, so the process's own variables are never touched.
        QCOMPARE(Language::desktopLanguages([&](const char* name) { return environment.value(name).toUtf8(); }),
                 wanted);
    }

    // Language::chosen takes the first wanted language that has a catalogue, and a country variant
    // falls back to its language ("de_AT" gives "de"). An empty result comes from English asked
    // before any catalogue, from no match, or from nothing asked.
    void theCatalogueChosen_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("a country's variant") << QStringList{"de_AT"} << "de";
        QTest::newRow("first with a catalogue") << QStringList{"pt_BR", "fr"} << "fr";
        QTest::newRow("English asked first") << QStringList{"en_GB", "de"} << "";
        QTest::newRow("none with a catalogue") << QStringList{"pt_BR", "ja"} << "";
        QTest::newRow("nothing asked") << QStringList{} << "";
    }
    void theCatalogueChosen()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        QCOMPARE(Language::chosen(wanted, {"de", "es", "fr"}), chosen);
    }

    void theCataloguesAreInTheProgram() { QCOMPARE(Language::catalogues(), (QStringList{"de", "es", "fr"})); }

    void thePseudoLanguageIsLongerAndKeepsWhatCodeNeeds()
    {
        // The accelerator "&S", the placeholder "%1" and the tags must survive because code reads
        // them; the English word between the tags must not.
        const QString shown = Language::pseudo(QStringLiteral("&Save %1 <b>Answer</b>"));
        QVERIFY2(shown.contains(QLatin1String("&S")) && shown.contains(QLatin1String("%1"))
                     && shown.contains(QLatin1String("<b>")) && shown.contains(QLatin1String("</b>")),
                 qPrintable(shown));
        QVERIFY2(!shown.contains(QLatin1String("Answer")), qPrintable(shown));
        for (const QString& english : {QStringLiteral("OK"), QStringLiteral("Check Answer"),
                                       QStringLiteral("Step 1: Choose the facts you want to review")})
            QVERIFY2(Language::pseudo(english).size() >= english.size() * 1.4, qPrintable(Language::pseudo(english)));
    }

    void englishPicturesAreLeftByteForByte()
    {
        // QCOMPARE on QByteArray checks every byte. With no catalogue, and with one holding none
        // of the picture's words, the source comes back unchanged.
        QCOMPARE(PictureWords::translated(QStringLiteral("shell/save"), Button), Button);
        TableTranslator other({{"Print", "Drucken"}});
        Installed installed(&other);
        QCOMPARE(PictureWords::translated(QStringLiteral("shell/save"), Button), Button);
    }

    void aTranslationTakesTheEnglishWordsPlace_data()
    {
        QTest::addColumn<QString>("words");
        // The rows cover a translation that fits, signs XML must escape, a phrase too wide for one
        // line, and a single wide word with no blank to break at.
        QTest::newRow("as long") << "Sauv";
        QTest::newRow("with signs XML must escape") << "A & <B>";
        QTest::newRow("too wide for one line") << "Speichern der Ergebnisse";
        QTest::newRow("too wide, one word") << "Abspeicherung";
    }
    void aTranslationTakesTheEnglishWordsPlace()
    {
        QFETCH(QString, words);
        TableTranslator german({{"Save", words}});
        Installed installed(&german);
        const QByteArray drawn = PictureWords::translated(QStringLiteral("shell/save"), Button);
        const QList<Line> shown = lines(drawn);
        // The halo and the face are fitted alike; the template and the figures are not words.
        QCOMPARE(shown.last().words, QStringLiteral("60"));
        QCOMPARE(shown.at(shown.size() - 2).words, QStringLiteral("{{TEXT}}"));
        const QList<Line> wordLines = shown.mid(0, shown.size() - 2);
        // Two entries mean the halo and the face each stayed on one line. Four mean each was split
        // in two, with the halo's pair before the face's pair.
        QVERIFY(wordLines.size() == 2 || wordLines.size() == 4);
        const qsizetype perLook = wordLines.size() / 2;
        QStringList joined;
        for (qsizetype i = 0; i < perLook; ++i) {
            const Line& halo = wordLines.at(i);
            const Line& face = wordLines.at(i + perLook);
            QCOMPARE(face.words, halo.words);
            QCOMPARE(attribute(face.attributes, "font-size"), attribute(halo.attributes, "font-size"));
            QCOMPARE(attribute(face.attributes, "y"), attribute(halo.attributes, "y"));
            joined << halo.words;
        }
        // The split falls on a blank and both halves are trimmed. So joining the halo's lines
        // gives back the escaped translation: "A & <B>" appears as "A &amp; &lt;B&gt;".
        QCOMPARE(joined.join(QLatin1Char(' ')), words.toHtmlEscaped());
        // Every line stays inside the button, in type no smaller than half the English size.
        for (const Line& line : wordLines) {
            const auto [left, right] = span(line);
            QVERIFY2(left >= 0 && right <= 126,
                     qPrintable(QStringLiteral("%1: %2 … %3").arg(line.words).arg(left).arg(right)));
            QVERIFY(attribute(line.attributes, "font-size").toDouble() >= 21 * 0.5);
        }
        // The rewritten SVG must still parse, which it would not with a sign left unescaped.
        QVERIFY(QSvgRenderer(drawn).isValid());
    }

    // The program's name and a web address are the same in every language: not in the catalogues,
    // and drawn as they stand whatever a catalogue holds.
    void theProgramsNameAndItsAddressAreNotTranslated()
    {
        const QByteArray plate = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"90\">\n"
                                 "<text x=\"300\" y=\"30\" font-size=\"21\" text-anchor=\"middle\">"
                                 "Kelbo Radezo Ruda Brightway</text>\n"
                                 "<text x=\"300\" y=\"55\" font-size=\"12\" text-anchor=\"middle\">"
                                 "https://www.brightway-learning.example/radezo-ruda</text>\n"
                                 "<text x=\"300\" y=\"80\" font-size=\"12\" text-anchor=\"middle\">"
                                 "Visit us online!</text>\n</svg>\n";
        // Only the sentence is offered to translators; the program's name and a lone web address
        // are not.
        QCOMPARE(PictureWords::words(plate), QStringList{"Visit us online!"});
        TableTranslator everything({{"Kelbo Radezo Ruda Brightway", "Radezo"},
                                    {"https://www.brightway-learning.example/radezo-ruda", "https://elsewhere"},
                                    {"Visit us online!", "Besuch uns!"}});
        Installed installed(&everything);
        const QList<Line> shown = lines(PictureWords::translated(QStringLiteral("notices/plate"), plate));
        QCOMPARE(shown.size(), 3);
        // The line is kept because its trimmed words equal programName() exactly.
        QCOMPARE(shown[0].words, programName());
        QCOMPARE(shown[1].words, QStringLiteral("https://www.brightway-learning.example/radezo-ruda"));
        QCOMPARE(shown[2].words, QStringLiteral("Besuch uns!"));
    }

    void aPartSetApartMovesWithItsWords()
    {
        const QByteArray hint = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"40\">\n"
                                "<text x=\"28\" y=\"30\" font-size=\"21\" text-anchor=\"start\" fill=\"#1B3A6B\">"
                                "<tspan fill=\"#B8322B\">Hint:</tspan> Answer &amp; go</text>\n</svg>\n";
        // The <tspan> part becomes <em>…</em> in the message, and "&amp;" is unescaped.
        QCOMPARE(PictureWords::words(hint), QStringList{"<em>Hint:</em> Answer & go"});
        TableTranslator german({{"<em>Hint:</em> Answer & go", "Erst antworten, <em>Tipp!</em> <dann>"}});
        Installed installed(&german);
        const QString drawn = QString::fromUtf8(PictureWords::translated(QStringLiteral("timedtest/hint"), hint));
        // The moved part keeps its own <tspan> opening tag and colour, and the added angle
        // brackets come out escaped.
        const QString expected =
            QStringLiteral(">Erst antworten, <tspan fill=\"#B8322B\">Tipp!</tspan> &lt;dann&gt;</text>");
        QVERIFY2(drawn.contains(expected), qPrintable(drawn));
        QVERIFY(QSvgRenderer(drawn.toUtf8()).isValid());
    }

    void everyPictureInThePseudoLanguageKeepsItsWordsInside()
    {
        // Answers every message with its pseudo form, lengthening every translatable word in every
        // picture.
        class Pseudo : public QTranslator {
        public:
            QString translate(const char*, const char* sourceText, const char*, int) const override
            {
                return Language::pseudo(QString::fromUtf8(sourceText));
            }
            bool isEmpty() const override { return false; }
        } pseudoWords;
        Installed installed(&pseudoWords);
        int checked = 0;
        QDirIterator it(QStringLiteral(":/pictures"), {QStringLiteral("*.svg")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray english = file.readAll();
            // The picture name is the path without prefix and ".svg": ":/pictures/shell/save.svg"
            // gives "shell/save", the catalogue context.
            const QString picture = it.filePath().mid(QStringLiteral(":/pictures/").size()).chopped(4);
            static const QRegularExpression widthAttribute(QStringLiteral("<svg[^>]*\\swidth=\"([\\d.]+)\""));
            const qreal width = widthAttribute.match(QString::fromUtf8(english)).captured(1).toDouble();
            const QByteArray drawn = PictureWords::translated(picture, english);
            for (const Line& line : lines(drawn)) {
                // An x of 0, or no x at all, means a transform places the line; room in
                // PictureWords also treats it so.
                if (attribute(line.attributes, "x").toDouble() == 0)
                    continue; // placed by a transform
                // Lines with neither a leading '[' nor a '~' are taken as untouched by the pseudo
                // language.
                if (!line.words.startsWith(QLatin1Char('[')) && !line.words.contains(QLatin1Char('~')))
                    continue; // not words for translators
                const auto [left, right] = span(line);
                QVERIFY2(left >= -0.5 && right <= width + 0.5,
                         qPrintable(QStringLiteral("%1 \"%2\": %3 … %4 of %5")
                                        .arg(picture, line.words)
                                        .arg(left)
                                        .arg(right)
                                        .arg(width)));
                ++checked;
            }
        }
        // Requiring over 100 checked lines keeps a wrong resource path or a pattern that matches
        // nothing from passing.
        QVERIFY(checked > 100);
    }
};

// QTEST_MAIN creates the application object; without one, translated returns every picture
// unchanged.
QTEST_MAIN(LanguageTest)
#include "Language_test.moc"
