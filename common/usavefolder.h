// The folders the program saves games and positions into and opens them from.
#pragma once

#include <QString>

// "Tabok Janggi" in the user's Documents folder, where games and positions are saved.
QString SaveFolderPath();
// Creates the save folder when it is missing: the Documents folder as the
// platform would, the save folder itself one level deep. False when it fails.
bool MakeSaveFolder();
// Where the open dialogs start: the save folder when it exists, else the
// "samples" folder beside the program.
QString OpenFolderPath(const QString &programFolder);
