// A window's client area printed: one page of a PDF.
#include "kit/Printing.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A small window to print: one line of a results page.
struct PageWindow {
    // A label is the whole window, so the page holds only this line of text.
    QLabel window{QStringLiteral("5  X 4 = 20")};
    PageWindow() { window.resize(300, 100); }
};

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void printingPutsThePageOnOnePdfPage()
    {
        PageWindow page;
        // The folder and the PDF in it are removed when the test ends.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        // The factory gives printClientArea a printer that writes into the temporary folder, so
        // the outcome is Printed, not SavedAsPdf; the guard holds it until the test ends.
        const SeamGuard fixedPrinter = Printing::fixPrinterFactory([pdf] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return printer;
        });
        // The time is only logged, never checked.
        QElapsedTimer clock;
        clock.start();
        const Printing::Outcome outcome =
            Printing::printClientArea(&page.window, page.window.width(), QStringLiteral("Results"));
        qInfo("printed a results page in %lld ms", clock.elapsed());
        QCOMPARE(outcome.result, Printing::Result::Printed);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // Each page object has "/Type /Page", and the page tree's "/Type /Pages" contains that
        // text too, so the difference counts single pages: exactly one.
        QCOMPARE(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 1);
    }
};

QTEST_MAIN(PrintingTest)
#include "Printing_test.moc"
