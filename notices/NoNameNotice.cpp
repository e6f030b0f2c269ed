/*
 * Gives the same no-name choice, placed from a twips layout table. Go Back and Escape close the
 * notice, and Play As A Class runs whatever the caller handed to setPlayAsClass, so the notice
 * holds no link to the test itself.
 */
#include "notices/NoNameNotice.h"

#include "kit/Forms.h"

namespace {
const layout::Place Layout[] = {
    {"playAsClassButton", 480, 2640},
    {"goBackButton", 480, 4080},
};
} // namespace

NoNameNotice::NoNameNotice()
    : Form(Kind, tr("No Name Entered"), twips::size(7755, 5730), QStringLiteral("notices/noname_background"))
{
    useLayout(Layout);
    markAsDialog(tr("Whoops? No name was entered. What would you like to do?"));
    playAsClassButton = addButton("playAsClassButton", QStringLiteral("notices/class_play_button"),
                                  tr("Play As A Class"), [this] { playAsClass(); });
    goBackButton = addButton("goBackButton", QStringLiteral("notices/go_back_enter_name_button"),
                             tr("Go Back And Enter A Name"), [this] { goBack(); });
    onEscape([this] { goBack(); });
}

void NoNameNotice::goBack()
{
    Forms::close(this);
}

// Until setPlayAsClass has stored a function, the button does nothing.
void NoNameNotice::playAsClass()
{
    // The notice stays open behind the test; its Go Back closes it later.
    if (m_playAsClass)
        m_playAsClass();
}

// A later call replaces the earlier action, and an empty function makes the button do nothing
// again.
void NoNameNotice::setPlayAsClass(std::function<void()> playAsClass)
{
    m_playAsClass = std::move(playAsClass);
}
