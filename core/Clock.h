#pragma once
// "Now" for the whole program; tests fix it.
#include "core/Seam.h"

#include <QDateTime>
#include <functional>

namespace Clock {
QDateTime now();
// Tests fix the time for as long as they hold the guard.
SeamGuard fixSource(std::function<QDateTime()> source);
} // namespace Clock
