#include "kit/SoundCue.h"

#include "kit/AppFolder.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

namespace {

// QSoundEffect plays asynchronously. Nothing waits for a sound to end: without an audio device
// the end is never reported.
class SpeakerBackend : public SoundBackend {
public:
    void play(const QString&, const QString& file) override
    {
        if (m_playing)
            m_playing->stop();
        m_playing = nullptr;
        if (file.isEmpty()) {
            QApplication::beep();
            return;
        }
        QSoundEffect*& effect = m_effects[file];
        if (!effect) {
            effect = new QSoundEffect(qApp);
            effect->setSource(QUrl::fromLocalFile(file));
            effect->setVolume(0.8f);
        }
        if (effect->status() == QSoundEffect::Error) {
            QApplication::beep();
            return;
        }
        effect->play();
        m_playing = effect;
    }

private:
    QHash<QString, QSoundEffect*> m_effects;
    QSoundEffect* m_playing = nullptr;
};

Seam<SoundBackend*>& installed()
{
    static Seam<SoundBackend*> seam(nullptr);
    return seam;
}

SoundBackend& backend()
{
    if (SoundBackend* fixed = installed().current())
        return *fixed;
    static SpeakerBackend speakers;
    return speakers;
}

} // namespace

namespace Sound {

QString resolve(const QString& folder, const QString& cue)
{
    QString name = cue;
    while (name.startsWith(QLatin1Char('\\')) || name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return {};
    // The folder is listed once and again only when it has changed since (a file added, removed or
    // renamed changes the folder's time), so neither a click that plays a sound nor one whose file
    // is missing lists a folder. A folder's time moves in coarse steps: a listing taken soon after
    // a change may miss a second change within the same step, so such a listing is not trusted
    // with a missing file.
    struct Listing {
        QHash<QString, QString> files; // lower-case name -> path
        QDateTime changed;
        QDateTime listed;
    };
    static QHash<QString, Listing> listings;
    const QDateTime changed = QFileInfo(folder).lastModified();
    auto list = [&] {
        Listing read;
        read.changed = changed;
        read.listed = QDateTime::currentDateTimeUtc();
        const QDir dir(folder);
        for (const QString& entry : dir.entryList(QDir::Files | QDir::Readable))
            read.files.insert(entry.toLower(), dir.filePath(entry));
        return listings.insert(folder, read);
    };
    const QString key = name.toLower();
    auto listing = listings.find(folder);
    const bool listedNow = listing == listings.end() || listing->changed != changed;
    if (listedNow)
        listing = list();
    auto found = listing->files.constFind(key);
    if (found != listing->files.constEnd() && QFileInfo::exists(*found))
        return *found;
    const bool trusted = found == listing->files.constEnd() && listing->changed.msecsTo(listing->listed) > 2000;
    if (listedNow || trusted)
        return {};
    listing = list();
    found = listing->files.constFind(key);
    if (found != listing->files.constEnd() && QFileInfo::exists(*found))
        return *found;
    return {};
}

namespace {
bool& muted()
{
    static bool value = false;
    return value;
}
} // namespace

void setMuted(bool mute)
{
    muted() = mute;
}

bool isMuted()
{
    return muted();
}

SeamGuard fixBackend(SoundBackend* b)
{
    return installed().replace(b);
}

} // namespace Sound

void SoundCue(const QString& cue)
{
    if (Sound::isMuted())
        return;
    backend().play(cue, Sound::resolve(AppFolder::soundsFolder(), cue));
}
