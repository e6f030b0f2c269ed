/*
 * Gives ChoiceFace buttons an accessibility interface that reports them as a check box or a radio
 * button by their kind, with a checked state that follows isChosen. The constructor installs a
 * factory that makes this interface for ChoiceFace objects and returns nullptr for anything else,
 * leaving those to other factories. setChosen swaps between the plain and the ticked picture and
 * sets the checked state with it. A click does not toggle it, because nextCheckState does nothing.
 */
#include "review/ChoiceFace.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class ChoiceInterface : public QAccessibleWidget {
public:
    explicit ChoiceInterface(ChoiceFace* face)
        : QAccessibleWidget(face)
    { }
    const ChoiceFace* face() const { return static_cast<const ChoiceFace*>(widget()); }

    QAccessible::Role role() const override
    {
        return face()->kind() == ChoiceFace::Kind::CheckBox ? QAccessible::CheckBox : QAccessible::RadioButton;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // A choice can always be ticked, so it is reported checkable even while unchosen.
        state.checkable = true;
        state.checked = face()->isChosen();
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList{toggleAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        // Toggle and press both just click, so assistive technology goes through the same choice
        // rules as the mouse.
        if (action == toggleAction() || action == pressAction())
            static_cast<ChoiceFace*>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    if (auto* face = qobject_cast<ChoiceFace*>(object))
        return new ChoiceInterface(face);
    return nullptr;
}

} // namespace

ChoiceFace::ChoiceFace(QWidget* parent, const QString& objectName, Kind kind, const QString& picture,
                       const QString& words, const QString& templateText)
    : PictureButton(parent, objectName, picture, Pictures::naturalSize(picture), words, templateText)
    , m_kind(kind)
    , m_plain(picture)
{
    // A function-local static is initialised once, so the factory is installed once however many
    // faces are built.
    static const bool installed = [] {
        QAccessible::installFactory(&interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
    setCheckable(true);
}

void ChoiceFace::setChosen(bool chosen)
{
    setPicture(chosen ? m_plain + QStringLiteral("_ticked") : m_plain);
    // QAbstractButton tells assistive technology of the checked state's change itself.
    setChecked(chosen);
}
