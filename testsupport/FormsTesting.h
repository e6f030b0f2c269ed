#pragma once
// Helpers for window tests: start each case with no window open, and name what is open.
#include "core/Seam.h"
#include "kit/Form.h"
#include "kit/Forms.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <cstdlib>

namespace FormsTesting {

// A window kind of the tests' own that counts its load handler runs and keeps a timer running
// while it is open.
class Probe : public Form {
public:
    static constexpr const char* Kind = "Probe";
    Probe()
        : Form(Kind, QStringLiteral("Probe"), {100, 100})
    {
        timer = makeTimer("Tick", 1000);
    }
    void onCreated() override
    {
        ++loads;
        timer->start();
    }
    int loads = 0;
    QTimer* timer;
};

// Closes every window and lets the closed ones be discarded at once.
inline void closeAll()
{
    Forms::unloadAllForms(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The kinds of the open windows, in opening order.
inline QStringList openKinds()
{
    QStringList kinds;
    for (Form* form : Forms::openForms())
        kinds << form->kind();
    return kinds;
}

// The control of `form` named `name` (the window's member of that name), or row `row` of a family
// of controls (`name` followed by the row: "answerBoxes3"). A name the window does not have ends
// the test at once: every later line would only stumble over the missing control.
template <class T> T* child(const QObject* form, const QString& name)
{
    T* found = form->findChild<T*>(name);
    if (!found) {
        qCritical("%s has no %s named %s", qPrintable(form->objectName()), T::staticMetaObject.className(),
                  qPrintable(name));
        std::abort();
    }
    return found;
}
template <class T> T* child(const QObject* form, const char* name)
{
    return child<T>(form, QString::fromLatin1(name));
}
template <class T> T* child(const QObject* form, const char* name, int row)
{
    return child<T>(form, QString::fromLatin1(name) + QString::number(row));
}

// Makes a window of kind T the one going home shows, as the program does with its main menu, for
// as long as the guard lives.
template <class T> SeamGuard homeIs()
{
    Forms::setHome([] { return Forms::show<T>(); });
    return SeamGuard([] { Forms::setHome({}); });
}

} // namespace FormsTesting
