#pragma once
// The maker's web page, opened by the desktop in the user's browser.
#include "core/Seam.h"

#include <QUrl>
#include <functional>

namespace WebPage {
inline constexpr const char* MakerPage = "https://www.brightway-learning.example/radezo-ruda";

// Asks the desktop to open the page; the result is ignored.
void openMakerPage();
// Tests record the address instead of starting a browser, for as long as they hold the guard.
SeamGuard fixOpener(std::function<void(const QUrl&)> opener);
} // namespace WebPage
