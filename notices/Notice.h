#pragma once
// The notices that are one picture and one button that closes them. Each kind is described by a
// Notice::Look; its window is the picture at the picture's own size with the button on it.
#include "kit/Form.h"

#include <QtGlobal>

#include <array>

class QLabel;

class Notice : public Form {
    Q_OBJECT
public:
    struct Look {
        const char* kind;
        const char* caption;
        const char* background; // the picture, which also gives the window its size
        const char* words; // what the picture says, for screen readers
        const char* button; // the button's name
        const char* buttonPicture;
        const char* buttonWords;
        int buttonLeft; // twips
        int buttonTop;
        const char* openSound = nullptr; // played as the notice opens
        const char* closeSound = nullptr; // played as its button closes it
        // Where the notice names the results folder (twips), for the notices about a saved file.
        layout::Place where = {nullptr, 0, 0};
    };

    explicit Notice(const Look& look);

    void onCreated() override;
    // Shows another look of this notice: the same kind, caption and button with another picture,
    // its words and its place for the folder.
    void useLook(const Look& look);
    // Names the folder the notice speaks of, in words a pupil can read out to the teacher, and
    // under it `note` when there is one (each of its lines in one line).
    void setFolder(const QString& folder, const QString& note = {});

private:
    // What the button does: closes the notice.
    void dismiss();

    const Look* m_look;
    // The button's place, and the folder's where the notice has one.
    std::array<layout::Place, 2> m_places;
    QLabel* m_folder = nullptr;
};

// "Folder: <folder>", every character of it visible: a line break (which a folder's name may hold)
// shows as "⏎" and any other control character as its symbol, so nothing in the name can cut it
// short or push it out of sight.
QString folderWords(const QString& folder);
// folderWords() as a notice shows them in `label`: broken into at most `lines` lines of the label's
// width, anywhere a line is full. A path too long even for that keeps its start and its end, which
// say where it is and which folder.
QString folderWords(const QLabel* label, const QString& folder, int lines);

namespace notices {
// A notice about a saved or printed file: its picture and words, and the OK button at one place
// below them.
constexpr Notice::Look fileNotice(const char* kind, const char* caption, const char* background, const char* words,
                                  layout::Place where = {nullptr, 0, 0})
{
    return {.kind = kind,
            .caption = caption,
            .background = background,
            .words = words,
            .button = "okButton",
            .buttonPicture = "notices/ok_button",
            .buttonWords = QT_TRANSLATE_NOOP("Notice", "OK"),
            .buttonLeft = 2640,
            .buttonTop = 4560,
            .where = where};
}
inline constexpr Notice::Look SaveCompleteNotice =
    fileNotice("SaveCompleteNotice", QT_TRANSLATE_NOOP("Notice", "Results Saved"), "notices/savecomplete_background",
               QT_TRANSLATE_NOOP("Notice",
                                 "Save Complete! Your results have been saved to the program folder. "
                                 "Please press OK to continue."),
               {.name = "folderLabel", .left = 300, .top = 3510, .width = 7155, .height = 600});
// The same notice for a file saved anywhere else (the user's documents folder, a school's folder):
// its words point to the folder named below them.
inline constexpr Notice::Look SaveCompleteElsewhereNotice = fileNotice(
    "SaveCompleteNotice", QT_TRANSLATE_NOOP("Notice", "Results Saved"), "notices/savecomplete_folder_background",
    QT_TRANSLATE_NOOP("Notice",
                      "Save Complete! Your results have been saved to the folder named below. "
                      "Please press OK to continue."),
    {.name = "folderLabel", .left = 600, .top = 3075, .width = 6555, .height = 900});
// The same notice for a file kept on this computer because the school's folder could not be
// reached: it will be sent there later, and the folder named below is the school's.
inline constexpr Notice::Look SaveWaitingNotice =
    fileNotice("SaveCompleteNotice", QT_TRANSLATE_NOOP("Notice", "Results Saved"), "notices/savewaiting_background",
               QT_TRANSLATE_NOOP("Notice",
                                 "Saved For Now! The school's folder could not be reached. Your results are "
                                 "kept on this computer and will be sent to the folder named below. Please "
                                 "press OK to continue."),
               {.name = "folderLabel", .left = 600, .top = 3075, .width = 6555, .height = 900});
inline constexpr Notice::Look SaveFailedNotice = fileNotice(
    "SaveFailedNotice", QT_TRANSLATE_NOOP("Notice", "Results Not Saved"), "notices/savefailed_background",
    QT_TRANSLATE_NOOP("Notice", "Not Saved. Sorry! Your results could not be saved. Please tell your teacher."),
    // Three lines high: the folder, and the note of a missing folder above it in two.
    {.name = "folderLabel", .left = 300, .top = 3660, .width = 7155, .height = 840});
inline constexpr Notice::Look PrintFailedNotice = fileNotice(
    "PrintFailedNotice", QT_TRANSLATE_NOOP("Notice", "Not Printed"), "notices/printfailed_background",
    QT_TRANSLATE_NOOP("Notice", "Not Printed. Sorry! The page could not be printed. Please tell your teacher."));
inline constexpr Notice::Look NoFactsNotice{
    .kind = "NoFactsNotice",
    .caption = QT_TRANSLATE_NOOP("Notice", "Please Choose The Math Facts"),
    .background = "notices/nofacts_background",
    .words = QT_TRANSLATE_NOOP("Notice",
                               "Uh Oh! It looks like you forgot to choose the math facts you want to work on. "
                               "Press OK to go back and choose."),
    .button = "okButton",
    .buttonPicture = "notices/ok_button",
    .buttonWords = QT_TRANSLATE_NOOP("Notice", "OK"),
    .buttonLeft = 3000,
    .buttonTop = 3960,
    .openSound = "\\OPEN.WAV",
    .closeSound = "\\CLOSE.WAV",
};
inline constexpr Notice::Look UnansweredNotice{
    .kind = "UnansweredNotice",
    .caption = QT_TRANSLATE_NOOP("Notice", "Whoops"),
    .background = "notices/opps_background",
    .words = QT_TRANSLATE_NOOP(
        "Notice", "Whoops! Some of the questions are still unanswered. There is still time to answer them!"),
    .button = "goBackButton",
    .buttonPicture = "notices/go_back_button",
    .buttonWords = QT_TRANSLATE_NOOP("Notice", "Go Back"),
    .buttonLeft = 4680,
    .buttonTop = 3120,
};
} // namespace notices

// A results file was written: into the results folder beside the program (SaveCompleteNotice's
// look), anywhere else (SaveCompleteElsewhereNotice's), or kept to be sent to the school's folder
// later (SaveWaitingNotice's).
using SaveCompleteNotice = KindOf<Notice, notices::SaveCompleteNotice>;
// A results file could not be written.
using SaveFailedNotice = KindOf<Notice, notices::SaveFailedNotice>;
// Printing failed: neither the printer nor a PDF in the results folder took the page.
using PrintFailedNotice = KindOf<Notice, notices::PrintFailedNotice>;
// Start on the set-up window without an operation chosen.
using NoFactsNotice = KindOf<Notice, notices::NoFactsNotice>;
// I'm Done! with answer boxes still empty.
using UnansweredNotice = KindOf<Notice, notices::UnansweredNotice>;
