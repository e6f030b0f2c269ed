#include "notices/Notice.h"

#include "kit/Forms.h"
#include "kit/SoundCue.h"

#include <QDir>
#include <QLabel>

Notice::Notice(const Look& look)
    : Form(look.kind, QString::fromUtf8(look.caption), Pictures::naturalSize(QString::fromLatin1(look.background)),
           QString::fromLatin1(look.background))
    , m_look(look)
{
    const layout::Place place[] = {{look.button, look.buttonLeft, look.buttonTop}};
    useLayout(place);
    markAsDialog(QString::fromUtf8(look.words));
    m_button = addButton(look.button, QString::fromLatin1(look.buttonPicture), QString::fromUtf8(look.buttonWords),
                         [this] { dismiss(); });
    if (look.where.name) {
        m_folder = new QLabel(this);
        m_folder->setObjectName(QString::fromLatin1(look.where.name));
        m_folder->setGeometry(look.where.rect());
        m_folder->setAlignment(Qt::AlignCenter);
        m_folder->setWordWrap(true);
        m_folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_folder->setStyleSheet(QStringLiteral("color: #1B3A6B; font: bold 14px 'Liberation Sans';"));
        m_folder->hide();
    }
    onEscape([this] { dismiss(); });
    useLayout({});
}

void Notice::setFolder(const QString& folder)
{
    if (!m_folder)
        return;
    m_folder->ensurePolished();
    const QString shown = QDir::toNativeSeparators(folder);
    const QString text = QStringLiteral("Folder: ") + shown;
    // A long path keeps its start and its end, which say where it is and which folder.
    const int lines = qMax(1, m_folder->height() / m_folder->fontMetrics().lineSpacing());
    m_folder->setText(m_folder->fontMetrics().elidedText(text, Qt::ElideMiddle, m_folder->width() * lines - 8));
    m_folder->setToolTip(shown);
    m_folder->setAccessibleName(text);
    m_folder->show();
}

void Notice::Form_Load()
{
    if (m_look.openSound)
        SoundCue(QString::fromLatin1(m_look.openSound));
}

void Notice::dismiss()
{
    if (m_look.closeSound)
        SoundCue(QString::fromLatin1(m_look.closeSound));
    Forms::close(this);
}
