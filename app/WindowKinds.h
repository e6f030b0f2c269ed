#pragma once
// Every window kind the activities open, as one list of types, for what must hold for each of
// them: full screen's factor fits them all, and the tests open each.
#include "app/MainMenu.h"
#include "notices/AboutWindow.h"
#include "notices/ConfirmQuitNotice.h"
#include "notices/NoNameNotice.h"
#include "notices/Notice.h"
#include "notices/PrintedToFileNotice.h"
#include "review/LevelOfferWindow.h"
#include "review/LevelReportWindow.h"
#include "review/PracticeWindow.h"
#include "review/ReviewSetupWindow.h"
#include "timedtest/TimedTestIntro.h"
#include "timedtest/TimedTestResultsWindow.h"
#include "timedtest/TimedTestWindow.h"

template <class... Windows> struct WindowKinds {
    // Calls f.template operator()<W>() for each kind W, in the list's order.
    template <class F> static void forEach(F&& f) { (f.template operator()<Windows>(), ...); }
};

using EveryWindowKind =
    WindowKinds<MainMenu, TimedTestIntro, TimedTestWindow, TimedTestResultsWindow, ReviewSetupWindow, PracticeWindow,
                HarderLevelOffer, EasierLevelOffer, LevelReportWindow, AboutWindow, ConfirmQuitNotice, NoNameNotice,
                PrintedToFileNotice, SaveCompleteNotice, SaveFailedNotice, PrintFailedNotice, NoFactsNotice,
                UnansweredNotice>;
