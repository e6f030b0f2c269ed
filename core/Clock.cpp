/*
 * Gives the seam's fixed function's time while a test holds one, otherwise the system's current
 * local date and time.
 */
#include "core/Clock.h"

namespace {
Seam<std::function<QDateTime()>>& source()
{
    static Seam<std::function<QDateTime()>> seam;
    return seam;
}
} // namespace

namespace Clock {
QDateTime now()
{
    const auto& fixed = source().current();
    return fixed ? fixed() : QDateTime::currentDateTime();
}

SeamGuard fixSource(std::function<QDateTime()> fn)
{
    return source().replace(std::move(fn));
}
} // namespace Clock
