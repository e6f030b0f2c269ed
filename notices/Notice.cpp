#include "notices/Notice.h"

#include "kit/Forms.h"
#include "kit/SoundCue.h"

#include <QDir>
#include <QLabel>

Notice::Notice(const Look& look)
    : Form(look.kind, QString::fromUtf8(look.caption), Pictures::naturalSize(QString::fromLatin1(look.background)),
           QString::fromLatin1(look.background))
    , m_look(look)
    , m_places{layout::Place{look.button, look.buttonLeft, look.buttonTop}, look.where}
{
    useLayout(layout::Table(m_places.data(), look.where.name ? 2 : 1));
    markAsDialog(QString::fromUtf8(look.words));
    addButton(look.button, QString::fromLatin1(look.buttonPicture), QString::fromUtf8(look.buttonWords),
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
}

QString folderWords(const QLabel* label, const QString& folder, int lines)
{
    const QString text = QStringLiteral("Folder: ") + QDir::toNativeSeparators(folder);
    return label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width() * lines - 8);
}

void Notice::setFolder(const QString& folder)
{
    if (!m_folder)
        return;
    m_folder->ensurePolished();
    m_folder->setText(
        folderWords(m_folder, folder, qMax(1, m_folder->height() / m_folder->fontMetrics().lineSpacing())));
    m_folder->setToolTip(QDir::toNativeSeparators(folder));
    m_folder->setAccessibleName(QStringLiteral("Folder: ") + QDir::toNativeSeparators(folder));
    m_folder->show();
}

void Notice::onCreated()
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
