#pragma once

// The real settings store lives in the test run's private XDG_CONFIG_HOME (see TestMain).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>

namespace testing_support {

inline QString storeFilePath() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("verdal"))
        .fileName();
}

// Starts a test with no saved game at all.
inline void clearStore() {
    QDir(storeFilePath()).removeRecursively(); // a test may have left a folder in its place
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

inline QByteArray readStoreFile() {
    QFile f(storeFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace testing_support
