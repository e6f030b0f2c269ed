#pragma once
// The folder that holds the program file, its sound files and the results folder.
#include "core/Seam.h"

#include <QString>
#include <QStringList>

namespace AppFolder {
inline constexpr const char* ResultsFolderName = "DovuveDedoVedod";

// The program's own folder, without a trailing separator.
QString path();
// The folder that holds the sound files: the program's own folder, or, for a program installed
// into bin/, the program's share/ folder beside it.
QString soundsFolder();
// True for a program installed into bin/ with its files under share/ (there is no program folder
// to save into).
bool isInstalled();
// Where the sound files of an installed program lie, relative to its bin/ folder.
inline constexpr const char* InstalledSoundsPath = "../share/radezo-ruda/sounds";

// Where results are saved: the folder the school named with setResultsFolder(), or else the
// results folder inside the program's own folder (for an installed program, the user's
// documents folder below).
QString resultsFolder();
// The results folder inside the program's own folder.
QString programResultsFolder();
// Whether `folder` is programResultsFolder() (the same folder, by whatever path it is reached).
bool isProgramResultsFolder(const QString& folder);
// Where results go when resultsFolder() cannot take them (a program installed read-only, a share
// out of reach): "Radezo Ruda" in the user's documents folder.
QString fallbackResultsFolder();
// resultsFolder(), then fallbackResultsFolder() when it is another folder.
QStringList resultsFolders();
// The folder the school named with setResultsFolder(), or empty: results that cannot reach it wait
// in outboxFolder() instead of going to the documents folder.
QString schoolResultsFolder();
// Where results wait for the school's folder: "radezo-ruda/waiting" in the user's own data folder
// (~/.local/share), on this computer.
QString outboxFolder();
// Tests give a waiting folder of their own.
SeamGuard fixOutboxFolder(const QString& folder);
// Names the results folder for every save from now on; an empty name is the default again.
void setResultsFolder(const QString& folder);
inline constexpr const char* FallbackFolderName = "Radezo Ruda";
// Tests point the program at a folder of their own for as long as they hold the guard.
SeamGuard fixPath(const QString& folder);
// Tests give the user's documents folder of their own in the same way.
SeamGuard fixFallbackFolder(const QString& folder);
} // namespace AppFolder
