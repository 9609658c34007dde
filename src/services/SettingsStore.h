#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <chrono>
#include <map>
#include <optional>

namespace services {

// What became of the writes when the store made them durable.
enum class SyncResult {
    // Every write is on disk, in a file that the next run reads back whole.
    Written,
    // Nothing was written: what was on disk before is still there, untouched.
    NotWritten,
    // The file on disk was damaged and no copy of it could be kept beside it, so it was left
    // where it was, untouched, and nothing was written.
    DamagedFileKept,
};

// How a file looked on disk: a change of any of these means someone wrote it.
struct FileStamp {
    bool exists = false;
    qint64 device = 0, inode = 0, size = 0, modified = 0, changed = 0;
    bool operator==(const FileStamp&) const = default;
};

// The per-user store of text values under one application name and one section.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The text under the key, or nothing when the store lacks the key.
    virtual std::optional<QString> read(const QString& key) = 0;
    virtual void write(const QString& key, const QString& value) = 0;
    // Makes every write so far durable, all of them or none.
    virtual SyncResult sync() = 0;
    // Where the values live, to tell the player when something goes wrong.
    virtual QString location() const = 0;
    // Whether what stands at the store's place could be read at the last look: not so for a
    // folder, a file the player may not read, anything but a regular file, or a read that
    // failed on the way. Its reads then yield nothing. No file at all reads as no keys.
    virtual bool readable() { return true; }
    // The system's words for why the last read or sync failed; empty when it gave none.
    virtual QString lastError() const { return {}; }

    // A read that yields the caller's default for a missing key.
    QString read(const QString& key, const QString& fallback) {
        return read(key).value_or(fallback);
    }
};

// The file of the real store: verdal.conf in the user's configuration folder, the file that
// QSettings(NativeFormat, UserScope, "verdal") uses, worked out without opening anything.
QString settingsFilePath();

// The real store: a QSettings file in the native format, user scope, application "verdal",
// section "morvane" ($XDG_CONFIG_HOME/verdal.conf on Linux).
//
// It looks at what stands at that path before it opens anything there, and reads or replaces
// only a regular file, or nothing: a folder, a FIFO or a device is refused, never opened, so
// that nothing can keep the game waiting. QSettings itself never sees the real path.
//
// Each sync is one transaction of its own, so a failed one leaves nothing behind that could
// spoil the next: under the file's lock it reads the file, checks it whole, writes the new
// file aside, reads that back, and only then puts it in place. A file that cannot be carried
// over whole is first copied to verdal.conf.damaged, and that copy is read back before the
// original is replaced.
class QtSettingsStore final : public SettingsStore {
public:
    // lockWait: how long a save waits for another living process that holds the file's lock.
    explicit QtSettingsStore(std::chrono::milliseconds lockWait = std::chrono::seconds(5));
    ~QtSettingsStore() override;
    std::optional<QString> read(const QString& key) override;
    void write(const QString& key, const QString& value) override;
    SyncResult sync() override;
    QString location() const override;
    bool readable() override;
    QString lastError() const override;

private:
    void loadIfChanged();

    QString path_;
    std::chrono::milliseconds lockWait_;
    // What the file held when it was last read or written, keyed as in the file
    // ("morvane/day"), and how the file looked then, to notice a change. A read that failed
    // is remembered by no stamp, so the next look tries again: its cause may have passed.
    QMap<QString, QVariant> onDisk_;
    std::optional<FileStamp> onDiskStamp_;
    bool readable_ = true;
    QString lastError_;
    // Writes since the last sync, keyed within the section.
    std::map<QString, QString> pending_;
};

SettingsStore& settingsStore();
SettingsStore* installSettingsStore(SettingsStore* store);

} // namespace services
