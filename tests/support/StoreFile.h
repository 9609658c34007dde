#pragma once

// The real settings store lives in the test run's private XDG_CONFIG_HOME (see TestMain).

#include "services/SettingsStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// Worked out as the store does: QSettings would open whatever stands there, a FIFO included.
inline QString storeFilePath() {
    return services::settingsFilePath();
}

// Starts a test with no saved game at all, and nothing the store keeps beside it (the damaged
// copy, the lock, leftovers of a save), whether a test left a file or a folder there.
inline void clearStore() {
    const QFileInfo file(storeFilePath());
    QDir folder = file.absoluteDir();
    for (const QFileInfo& entry : folder.entryInfoList({file.fileName() + QStringLiteral("*")},
                                                       QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("verdal"));
    s.clear();
    s.sync();
    QFile::remove(storeFilePath());
}

inline void writeStoreFile(const QByteArray& contents) {
    clearStore();
    QFile f(storeFilePath());
    if (f.open(QIODevice::WriteOnly))
        f.write(contents);
}

// The bytes of a regular file; nothing for anything else, which might never answer a read.
inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return QFileInfo(path).isFile() && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray readStoreFile() {
    return readFile(storeFilePath());
}

// What the next run would find in the store file. QSettings keeps every file it has read in
// a cache of its own and trusts it while size and time stamp look the same, so the bytes are
// read under a name it has never seen.
struct StoredFile {
    bool exists = false;
    bool sound = false;             // read whole, without a format error
    QMap<QString, QString> section; // the keys of [morvane]
};

inline StoredFile readStoredFile(const QString& path = storeFilePath()) {
    StoredFile stored;
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        return stored;
    stored.exists = true;
    const QByteArray bytes = f.readAll();
    QTemporaryDir dir;
    static int copies = 0;
    const QString copy = dir.path() + QStringLiteral("/copy%1.conf").arg(++copies);
    QFile out(copy);
    if (!dir.isValid() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return stored;
    out.close();
    QSettings s(copy, QSettings::NativeFormat);
    s.allKeys(); // reads every section, so damage anywhere shows in the status
    stored.sound = s.status() == QSettings::NoError;
    s.beginGroup(QStringLiteral("morvane"));
    for (const QString& key : s.childKeys())
        stored.section[key] = s.value(key).toString();
    return stored;
}

} // namespace testing_support
