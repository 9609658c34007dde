#include "services/SettingsStore.h"

#include "services/Installable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace services {

namespace {

QString sectionKey(const QString& key) {
    return QStringLiteral("morvane/") + key;
}

// The system's words for an error number, in the player's language where the system has it.
QString systemReason(int error) {
    return error == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

// What the store says of a FIFO, a device or a socket in a place where it wants a file.
const QString kNotARegularFile = QStringLiteral("通常のファイルではありません。");
const QString kLockHeld = QStringLiteral("ほかのプログラムが記録ファイルを使っています。");

QString named(const QString& path, const QString& reason) {
    return reason.isEmpty() ? QString() : path + QStringLiteral(": ") + reason;
}

// Something that is there and is not a regular file (a link counts as what it points to).
bool standsOddly(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

// What a settings file holds, as QSettings reads it.
struct Contents {
    QMap<QString, QVariant> values; // every key of every section, such as "morvane/day"
    bool sound = true;              // read whole, without a format error
};

// QSettings keeps every file it has read in a cache of its own for the whole process and
// trusts it for as long as the file's size and time stamp look the same, which after a quick
// rewrite they may. Its status, once an error is seen, also stays for the life of the object.
// So the store never asks QSettings about verdal.conf itself: it hands it the bytes under a
// name never used before, in a scratch folder that lasts for one read or one save.
class Scratch {
public:
    // In the temporary folder, or, should that be unusable, beside the store file.
    explicit Scratch(const QString& storePath)
        : dir_(std::in_place, QDir::tempPath() + QStringLiteral("/verdal-XXXXXX")) {
        if (dir_->isValid())
            return;
        // The temporary folder is the one to name should the second place fail as well.
        error_ = named(QDir::tempPath(), dir_->errorString());
        dir_.emplace(QFileInfo(storePath).absolutePath() +
                     QStringLiteral("/.verdal-scratch-XXXXXX"));
        if (dir_->isValid())
            error_.clear();
    }
    bool isValid() const { return dir_->isValid(); }
    // Why the folder could not be made, or why the last parse or encode failed.
    QString error() const { return error_; }

    std::optional<Contents> parse(const QByteArray& bytes) {
        const QString name = freshName();
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.flush()) {
            error_ = named(name, file.errorString());
            return std::nullopt;
        }
        file.close();
        Contents contents;
        {
            QSettings settings(name, QSettings::NativeFormat);
            // Asking from the top reads every section, so damage anywhere shows in the status,
            // not only in the section the game reads.
            for (const QString& key : settings.allKeys())
                contents.values.insert(key, settings.value(key));
            if (settings.status() == QSettings::AccessError)
                return std::nullopt;
            contents.sound = settings.status() == QSettings::NoError;
        }
        QFile::remove(name);
        return contents;
    }

    std::optional<QByteArray> encode(const QMap<QString, QVariant>& values) {
        if (values.isEmpty())
            return QByteArray();
        const QString name = freshName();
        {
            QSettings settings(name, QSettings::NativeFormat);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                settings.setValue(it.key(), it.value());
            settings.sync();
            if (settings.status() != QSettings::NoError) {
                error_ = named(name, systemReason(errno));
                return std::nullopt;
            }
        }
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            error_ = named(name, file.errorString());
            return std::nullopt;
        }
        const QByteArray bytes = file.readAll();
        file.remove();
        return bytes;
    }

private:
    QString freshName() {
        static unsigned made = 0; // never the same name twice in one process
        return dir_->path() + QStringLiteral("/%1.conf").arg(++made);
    }

    std::optional<QTemporaryDir> dir_;
    QString error_;
};

struct Original {
    enum State { Absent, Present, Unreadable } state = Absent;
    QByteArray bytes;
    QString reason; // why it could not be read
};

// Reads the file only once it has been seen to be a regular one: opening a FIFO would wait
// for a writer that never comes. The open does not wait either, should the file be swapped
// for something else in between, and what was opened is looked at again.
Original readOriginal(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        const int error = errno;
        struct stat link {};
        if ((error == ENOENT || error == ENOTDIR) && ::lstat(name.constData(), &link) != 0)
            return {}; // nothing stands there
        return {
            Original::Unreadable, {}, systemReason(error)}; // a link to nowhere, a locked folder
    }
    if (S_ISDIR(st.st_mode))
        return {Original::Unreadable, {}, systemReason(EISDIR)};
    if (!S_ISREG(st.st_mode))
        return {Original::Unreadable, {}, kNotARegularFile};
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return {Original::Unreadable, {}, systemReason(errno)};
    Original original{Original::Present, {}, {}};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        original = {Original::Unreadable, {}, kNotARegularFile};
    } else {
        char chunk[16384];
        for (;;) {
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got > 0) {
                original.bytes.append(chunk, got);
            } else if (got == 0) {
                break;
            } else if (errno != EINTR) {
                original = {Original::Unreadable, {}, systemReason(errno)};
                break;
            }
        }
    }
    ::close(fd);
    return original;
}

// How the file looks on disk, to notice that someone else has replaced or rewritten it.
FileStamp stampOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true,
            qint64(st.st_dev),
            qint64(st.st_ino),
            qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

// A text as the file can hold it: a lone surrogate (a text read from a \x escape can carry
// one) has no UTF-8 form and comes back as U+FFFD, so it is stored, and compared, as that.
QVariant storable(const QString& text) {
    return QString::fromUtf8(text.toUtf8());
}

// The name of a file of ours being written, until it is moved into place: the target's name,
// ".saving-" and six random characters. Nobody else names a file so, which is what lets a
// later save tell a dead one from a file of the player's.
QString savingTemplate(const QString& target) {
    return target + QStringLiteral(".saving-XXXXXX");
}

// Writes the file aside, flushes it to the disk, and only then moves it over the old one, so
// the old one stays whole until the new one is. On failure `error` gives the system's reason.
bool writeDurably(const QString& path, const QByteArray& bytes, QString& error) {
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.symLinkTarget() : path; // as QSaveFile does
    const QFileInfo old(target);
    if (old.isDir()) {
        error = systemReason(EISDIR);
        return false;
    }
    QTemporaryFile file(savingTemplate(target));
    if (!file.open()) {
        error = file.errorString();
        return false;
    }
    file.setPermissions(old.exists() ? old.permissions()
                                     : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                           QFile::ReadOther);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = file.errorString();
        return false; // the temporary file goes with `file`; the old one stays as it was
    }
    if (::fdatasync(file.handle()) != 0 || ::rename(QFile::encodeName(file.fileName()).constData(),
                                                    QFile::encodeName(target).constData()) != 0) {
        error = systemReason(errno);
        return false;
    }
    file.setAutoRemove(false);
    // The move itself is made durable with the folder. The new file is in place by now
    // whatever this answers, so a folder that cannot be synced (not every file system can)
    // does not turn the save into a failure.
    const int folder = ::open(QFile::encodeName(old.absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

// A copy counts only once it has been read back from the disk as the original.
bool keepCheckedCopy(const QByteArray& bytes, const QString& path, QString& error) {
    QString reason;
    if (writeDurably(path, bytes, reason)) {
        const Original copy = readOriginal(path);
        if (copy.state == Original::Present && copy.bytes == bytes)
            return true;
        reason = copy.reason;
    }
    error = named(path, reason);
    return false;
}

bool processIsAlive(qint64 pid) {
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// Qt's lock file gets its holder's process id only after it is made, so a save killed between
// the two leaves an empty lock, which Qt calls stale only by its age: the next save would wait
// some 30 seconds, the game frozen. But Qt takes a flock() on the file right after making it
// and keeps it as long as the lock is held, so a lock file that can be flocked is held by no
// living process. The one moment that test cannot see, between the making and the flock, is
// passed by looking again a little later: by then a living maker has written its id.
void removeDeadLock(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    for (int look = 0; look < 2; ++look) {
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            return;
        bool lookAgain = false;
        struct stat held {};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            char text[32] = {};
            const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
            QByteArray firstLine(text, got > 0 ? int(got) : 0);
            firstLine.truncate(firstLine.indexOf('\n') < 0 ? firstLine.size()
                                                           : firstLine.indexOf('\n'));
            bool named = false;
            const qint64 pid = firstLine.toLongLong(&named);
            named = named && pid > 0 && pid <= std::numeric_limits<pid_t>::max();
            if (named && processIsAlive(pid)) {
                // A living process: Qt asks it itself, at once.
            } else if (!named && look == 0) {
                lookAgain = true;
            } else {
                struct stat now {};
                if (::stat(name.constData(), &now) == 0 && now.st_dev == held.st_dev &&
                    now.st_ino == held.st_ino)
                    ::unlink(name.constData());
            }
        }
        ::close(fd);
        if (!lookAgain)
            return;
        QThread::msleep(20);
    }
}

// Files left by saves that were killed before they could move their new file into place (a
// game closed by the system at shutdown, a crash, a kill): our own, by their ".saving-" names,
// which nobody else gives a file. With the lock held no other save is under way, so every one
// of them is a dead save's. A name of the player's own beside the file (verdal.conf.backup)
// never matches.
void removeDeadTemporaries(const QString& path) {
    const QFileInfo file(path);
    const QString ownStems[] = {file.fileName() + QStringLiteral(".saving-"),
                                file.fileName() + QStringLiteral(".damaged.saving-")};
    QDir folder = file.absoluteDir();
    for (const QFileInfo& entry :
         folder.entryInfoList({file.fileName() + QStringLiteral(".*")},
                              QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        const QString name = entry.fileName();
        for (const QString& stem : ownStems) {
            if (name.size() == stem.size() + 6 && name.startsWith(stem)) {
                QFile::remove(entry.filePath());
                break;
            }
        }
    }
}

} // namespace

QString settingsFilePath() {
    // The folder QSettings takes for the user scope on this system, and its name for an
    // organisation's file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/verdal.conf");
}

QtSettingsStore::QtSettingsStore(std::chrono::milliseconds lockWait)
    : path_(settingsFilePath()), lockWait_(lockWait) {}

QtSettingsStore::~QtSettingsStore() = default;

void QtSettingsStore::loadIfChanged() {
    const FileStamp stamp = stampOf(path_);
    if (onDiskStamp_ == stamp)
        return;
    onDiskStamp_.reset();
    onDisk_.clear();
    readable_ = false;
    const Original original = readOriginal(path_);
    if (original.state == Original::Unreadable) {
        lastError_ = original.reason;
        return;
    }
    if (original.state == Original::Present) {
        Scratch scratch(path_);
        std::optional<Contents> contents;
        if (scratch.isValid())
            contents = scratch.parse(original.bytes);
        if (!contents) {
            lastError_ = scratch.error();
            return;
        }
        onDisk_ = contents->values;
    }
    readable_ = true;
    lastError_.clear();
    onDiskStamp_ = stamp;
}

bool QtSettingsStore::readable() {
    loadIfChanged();
    return readable_;
}

QString QtSettingsStore::lastError() const {
    return lastError_;
}

std::optional<QString> QtSettingsStore::read(const QString& key) {
    if (auto it = pending_.find(key); it != pending_.end())
        return it->second;
    loadIfChanged();
    const QVariant v = onDisk_.value(sectionKey(key));
    if (!v.isValid())
        return std::nullopt;
    // A hand-edited line with unquoted commas comes back as a list; keep its text.
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    if (v.canConvert<QString>())
        return v.toString();
    return std::nullopt;
}

void QtSettingsStore::write(const QString& key, const QString& value) {
    pending_[key] = value;
}

SyncResult QtSettingsStore::sync() {
    if (pending_.empty())
        return SyncResult::Written;
    // Whatever becomes of this sync, it leaves nothing behind for the next one: a save writes
    // every value again.
    std::map<QString, QString> writes;
    writes.swap(pending_);
    lastError_.clear();

    Scratch scratch(path_);
    if (!scratch.isValid()) {
        lastError_ = scratch.error();
        return SyncResult::NotWritten;
    }
    const QString folder = QFileInfo(path_).absolutePath();
    errno = 0;
    if (!QDir().mkpath(folder)) {
        lastError_ = named(folder, systemReason(errno));
        return SyncResult::NotWritten;
    }
    const QString lockPath = path_ + QStringLiteral(".lock");
    // Qt's lock file reads what stands at its path, which must not be a FIFO either.
    if (standsOddly(lockPath)) {
        lastError_ = named(lockPath, kNotARegularFile);
        return SyncResult::NotWritten;
    }
    // A game killed while it saved leaves its lock behind, which would hold every later save
    // up; a second copy of the game that is saving holds a living one, which is waited for.
    removeDeadLock(lockPath);
    QLockFile lock(lockPath);
    errno = 0;
    if (!lock.tryLock(lockWait_)) {
        // A lock that cannot even be made says why in errno (a full disk, no permission).
        const int error = errno;
        lastError_ = lock.error() == QLockFile::LockFailedError
                         ? kLockHeld
                         : named(lockPath, systemReason(error));
        return SyncResult::NotWritten;
    }
    removeDeadTemporaries(path_);

    const Original original = readOriginal(path_);
    if (original.state == Original::Unreadable) {
        lastError_ = original.reason;
        return SyncResult::NotWritten;
    }
    Contents before;
    if (original.state == Original::Present) {
        std::optional<Contents> contents = scratch.parse(original.bytes);
        if (!contents) {
            lastError_ = scratch.error();
            return SyncResult::NotWritten;
        }
        before = *contents;
    }

    QMap<QString, QVariant> wanted = before.values;
    QSet<QString> ours;
    for (const auto& [key, text] : writes) {
        wanted.insert(sectionKey(key), storable(text));
        ours.insert(sectionKey(key));
    }

    // The new file must read back as exactly what was meant, or the next run would see
    // something else than the player was told. A key of the old file that Qt cannot write
    // back as it read it is left out of the new file (the old one is then kept whole as the
    // damaged copy); every key of the save must come back.
    QByteArray bytes;
    Contents after;
    bool leftOut = false;
    for (;;) {
        const std::optional<QByteArray> encoded = scratch.encode(wanted);
        const std::optional<Contents> check =
            encoded ? scratch.parse(*encoded) : std::optional<Contents>();
        if (!check) {
            lastError_ = scratch.error();
            return SyncResult::NotWritten;
        }
        QStringList strays;
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
            auto back = check->values.constFind(it.key());
            if (back == check->values.cend() || *back != it.value())
                strays.append(it.key());
        }
        if (check->sound && strays.isEmpty() && check->values.size() == wanted.size()) {
            bytes = *encoded;
            after = *check;
            break;
        }
        bool dropped = false;
        for (const QString& key : strays) {
            if (!ours.contains(key)) {
                wanted.remove(key);
                dropped = true;
            }
        }
        if (!dropped) {
            // Nothing left to blame but the old file's keys together: keep only the save's.
            if (wanted.size() == ours.size())
                return SyncResult::NotWritten;
            for (auto it = wanted.begin(); it != wanted.end();)
                it = ours.contains(it.key()) ? std::next(it) : wanted.erase(it);
        }
        leftOut = true;
    }

    // Nothing of the old file is lost without a copy that has been read back: if none can be
    // made, the old file stays where it is and nothing is written.
    if (original.state == Original::Present && (!before.sound || leftOut) &&
        !keepCheckedCopy(original.bytes, path_ + QStringLiteral(".damaged"), lastError_))
        return SyncResult::DamagedFileKept;
    if (!writeDurably(path_, bytes, lastError_))
        return SyncResult::NotWritten;
    onDisk_ = after.values;
    onDiskStamp_ = stampOf(path_);
    readable_ = true;
    return SyncResult::Written;
}

QString QtSettingsStore::location() const {
    return path_;
}

namespace {
SettingsStore& realStore() {
    static QtSettingsStore store;
    return store;
}
Installable<SettingsStore> current(realStore);
} // namespace

SettingsStore& settingsStore() {
    return current.get();
}

SettingsStore* installSettingsStore(SettingsStore* store) {
    return current.install(store);
}

} // namespace services
