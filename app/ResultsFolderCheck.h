#pragma once
// What --check-settings says of the results folder a school named (is it there or can a pupil's
// save make it, is it a folder, who may write in it) and of the results waiting on this computer
// for a school's folder.
#include <QString>

struct ResultsFolderCheck {
    QString report; // lines for standard output
    bool fine = true; // false when a save cannot reach the folder as it is
};

// `folder` as the settings name it (empty: none named), checked for the user who runs the check.
ResultsFolderCheck checkResultsFolder(const QString& folder);
