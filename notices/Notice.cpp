#include "notices/Notice.h"

#include "kit/Forms.h"
#include "kit/SoundCue.h"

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
    onEscape([this] { dismiss(); });
    useLayout({});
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
