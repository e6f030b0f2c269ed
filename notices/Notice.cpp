#include "notices/Notice.h"

#include "kit/Accessibility.h"
#include "kit/Forms.h"
#include "kit/SoundCue.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTextLayout>

Notice::Notice(const Look& look)
    : Form(look.kind, tr(look.caption), Pictures::naturalSize(QString::fromLatin1(look.background)),
           QString::fromLatin1(look.background))
    , m_look(&look)
    , m_places{layout::Place{look.button, look.buttonLeft, look.buttonTop}, look.where}
{
    useLayout(layout::Table(m_places.data(), look.where.name ? 2 : 1));
    markAsDialog(tr(look.words));
    addButton(look.button, QString::fromLatin1(look.buttonPicture), tr(look.buttonWords), [this] { dismiss(); });
    if (look.where.name) {
        m_folder = new QLabel(this);
        m_folder->setObjectName(QString::fromLatin1(look.where.name));
        m_folder->setGeometry(look.where.rect());
        m_folder->setAlignment(Qt::AlignCenter);
        m_folder->setWordWrap(true);
        m_folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_folder->setStyleSheet(QStringLiteral("color: #1B3A6B; font: bold 14px 'Liberation Sans';"));
        // The notice says the folder with its words as it opens; the label is for flat review.
        Accessibility::saidByItsWindow(m_folder);
        m_folder->hide();
    }
    onEscape([this] { dismiss(); });
}

QString folderWords(const QString& folder)
{
    const QString path = QDir::toNativeSeparators(folder);
    QString shown;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path.at(i).unicode();
        if (c == u'\r' && i + 1 < path.size() && path.at(i + 1) == u'\n')
            continue; // a Windows line break is one break
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            shown += QChar(0x23CE);
        else if (c < 0x20)
            shown += QChar(0x2400 + c); // the control pictures: \t shows as its symbol
        else if (c == 0x7F)
            shown += QChar(0x2421);
        else if (path.at(i).category() == QChar::Other_Control)
            shown += QChar(QChar::ReplacementCharacter);
        else
            shown += path.at(i);
    }
    return QCoreApplication::translate("Notice", "Folder: %1").arg(shown);
}

namespace {
// `text` broken into lines of at most `width` pixels in `font`, anywhere a line is full.
QStringList wrapped(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}
} // namespace

QString folderWords(const QLabel* label, const QString& folder, int lines)
{
    const QString whole = folderWords(folder);
    // A little narrower than the label, so that the label itself never breaks a line again.
    const int width = label->contentsRect().width() - 8;
    QString shown = whole;
    QStringList broken = wrapped(shown, label->font(), width);
    for (int budget = width * lines; broken.size() > lines && budget > width / 2; budget -= width / 8) {
        shown = label->fontMetrics().elidedText(whole, Qt::ElideMiddle, budget);
        broken = wrapped(shown, label->font(), width);
    }
    return broken.join(QLatin1Char('\n'));
}

void Notice::useLook(const Look& look)
{
    Q_ASSERT(qstrcmp(look.kind, m_look->kind) == 0 && bool(look.where.name) == bool(m_look->where.name));
    m_look = &look;
    setBackground(QString::fromLatin1(look.background));
    markAsDialog(tr(look.words));
    m_places[1] = look.where;
    if (m_folder)
        m_folder->setGeometry(look.where.rect());
}

void Notice::setFolder(const QString& folder, const QString& note)
{
    if (!m_folder)
        return;
    m_folder->ensurePolished();
    const int lines = qMax(1, m_folder->height() / m_folder->fontMetrics().lineSpacing());
    if (note.isEmpty()) {
        m_folder->setText(folderWords(m_folder, folder, lines));
        m_folder->setToolTip(QDir::toNativeSeparators(folder));
        m_folder->setAccessibleName(folderWords(folder));
    } else {
        // The note's lines each in one line of the label, below as much of the folder as fits.
        const QStringList noteLines = note.split(QLatin1Char('\n'));
        QStringList shown{folderWords(m_folder, folder, qMax(1, lines - int(noteLines.size())))};
        for (const QString& line : noteLines)
            shown << m_folder->fontMetrics().elidedText(line, Qt::ElideMiddle, m_folder->contentsRect().width() - 8);
        m_folder->setText(shown.join(QLatin1Char('\n')));
        m_folder->setToolTip(QDir::toNativeSeparators(folder) + QLatin1Char('\n') + note);
        m_folder->setAccessibleName(folderWords(folder) + QLatin1Char(' ')
                                    + QString(note).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    m_folder->show();
    // Said with the notice's words as it opens: the folder is what the pupil reads out. (Its words
    // as text stay the picture's: flat review finds the folder in its label.)
    setAccessibleDescription(tr(m_look->words) + QLatin1Char(' ') + folderWords(folder));
}

void Notice::onCreated()
{
    if (m_look->openSound)
        SoundCue(QString::fromLatin1(m_look->openSound));
}

void Notice::dismiss()
{
    if (m_look->closeSound)
        SoundCue(QString::fromLatin1(m_look->closeSound));
    Forms::close(this);
}
