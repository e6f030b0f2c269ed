#pragma once
// A sound backend for tests and benchmarks: it keeps the cues instead of playing them.
#include "kit/SoundCue.h"

#include <QStringList>

// Records cues instead of playing them.
class RecordingSoundBackend : public SoundBackend {
public:
    void play(const QString& cue, const QString& file) override
    {
        cues.append(cue);
        files.append(file);
    }
    QStringList cues;
    QStringList files;
};
