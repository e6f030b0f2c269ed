#pragma once
// What the pupil is told after Save Results or Print Results: the kit saves and prints, the
// results windows hand its outcome here. Print Results of both results windows is here whole.
#include "core/ResultsFile.h"
#include "kit/Form.h"
#include "kit/Printing.h"

// The mode a technician gives a missing folder above the pupils' results folders: set-group-ID
// (their folders get its group, the teachers'), sticky, pupils may make folders in it but not list it.
inline constexpr const char* MissingFolderMode = "3753";
// What the notices and --check-settings say of a missing folder above the results folder: two lines.
QString missingFolderNote(const QString& missing);

// How a notice about a file says where it is: "the program folder" when the file is in the results
// folder beside the program, else "the folder named below" its words, where the notice names it.
// Results Saved and Saved As A File both say it so.
enum class FolderWording { ProgramFolder, NamedBelow };
FolderWording folderWording(const QString& folder);

// SaveCompleteNotice naming the folder the file went into (in the words of the program folder when
// it is the results folder beside the program, else pointing to the folder it names), or
// SaveFailedNotice naming the folder it could not be written in. A result kept on this computer
// for the school's folder shows SaveCompleteNotice's waiting look, naming the school's folder.
void showSaveOutcome(const SaveOutcome& outcome);

// PrintedToFileNotice naming the PDF written in place of the print, or PrintFailedNotice; a page
// that went to the printer needs no notice.
void showPrintOutcome(const Printing::Outcome& outcome);

// Print Results on a results window: prints `window` as the pupil sees it, the `width` pixels left
// of its buttons, as `documentName`, and tells the pupil where the page went. After the notice the
// keyboard is back on `printButton`, never on Exit, unless the notice closed every window.
void printResultsWindow(Form* window, int width, const QString& documentName, QWidget* printButton);
