// Load then save, with each input as the player's verdal.conf: whatever the file holds, the
// game read back stays in its ranges, the save lands with all 208 values, and what the player
// is told matches what is on disk.
//
// Built by `make fuzz` only (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer).

#include "services/MessageBox.h"
#include "services/SettingsStore.h"
#include "state/GameState.h"
#include "state/SavedGame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

[[noreturn]] void finding(const char* what) {
    std::fprintf(stderr, "load-save fuzz: %s\n", what);
    std::abort();
}

class CountingBox final : public services::MessageBox {
public:
    services::MsgAnswer show(const QString& text, services::MsgButtons, services::MsgIcon,
                             services::MsgDefault) override {
        told.append(text);
        return services::MsgAnswer::Ok;
    }
    QStringList told;
};

// The 208 texts the save means to write, as the file can hold them.
class WantedStore final : public services::SettingsStore {
public:
    std::optional<QString> read(const QString&) override { return std::nullopt; }
    void write(const QString& key, const QString& value) override {
        values[key] = QString::fromUtf8(value.toUtf8());
    }
    services::SyncResult sync() override { return services::SyncResult::Written; }
    QString location() const override { return QString(); }
    std::map<QString, QString> values;
};

QString storePath;
QTemporaryDir* scratch = nullptr;

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the next run would find, read under a name QSettings has never cached.
bool readBack(const QByteArray& bytes, std::map<QString, QString>& section) {
    static unsigned copies = 0;
    const QString copy = scratch->path() + QStringLiteral("/%1.conf").arg(++copies);
    {
        QFile out(copy);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            finding("cannot write the scratch copy");
    }
    bool sound;
    {
        QSettings s(copy, QSettings::NativeFormat);
        s.allKeys();
        sound = s.status() == QSettings::NoError;
        s.beginGroup(QStringLiteral("morvane"));
        for (const QString& key : s.childKeys())
            section[key] = s.value(key).toString();
    }
    QFile::remove(copy);
    return sound;
}

void clearFolder() {
    const QFileInfo file(storePath);
    for (const QFileInfo& entry : file.absoluteDir().entryInfoList(
             {file.fileName() + QStringLiteral("*")},
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

void quiet(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every save syncs its files to the disk; on a memory file system that costs nothing, and
    // the store's own scratch files follow TMPDIR there too.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    static QTemporaryDir configHome;
    static QTemporaryDir scratchDir;
    if (!configHome.isValid() || !scratchDir.isValid())
        finding("no temporary folder");
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    scratch = &scratchDir;
    static int argc = 1;
    static char name[] = "verdal_load_save_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet); // damaged values make Qt talk; the checks below speak
    storePath = QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("verdal"))
                    .fileName();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    clearFolder();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile f(storePath);
        if (!f.open(QIODevice::WriteOnly) || f.write(input) != input.size())
            finding("cannot write the input");
    }

    state::GameState game;
    game.NewLine = QStringLiteral("\r\n");
    services::QtSettingsStore store(std::chrono::milliseconds(0));
    if (state::LoadGame(game, store) == state::LoadResult::Loaded) {
        if (game.MessageSpeed < state::kMinMessageSpeed ||
            game.MessageSpeed > state::kMaxMessageSpeed)
            finding("MessageSpeed out of range after a load");
        for (const state::Country& c : game.CountryTable)
            if (c.heisi < 0 || c.heisi > state::kMaxHeisi)
                finding("heisi out of range after a load");
    }

    CountingBox box;
    const bool saved = state::SaveGame(game, store, box);
    const QByteArray onDisk = readFile(storePath);
    if (!saved) {
        // Nothing here stands in the save's way, but a refusal must still be told and must
        // leave the file as it was.
        if (box.told.size() != 1 || onDisk != input)
            finding("a refused save was not told, or changed the file");
        finding("a save into a plain folder was refused");
    }
    if (!box.told.isEmpty())
        finding("a save that landed was told as failed");

    WantedStore wanted;
    CountingBox none;
    state::SaveGame(game, wanted, none);
    std::map<QString, QString> section;
    if (!readBack(onDisk, section))
        finding("the saved file reads back damaged");
    for (const auto& [key, text] : wanted.values) {
        auto it = section.find(key);
        if (it == section.end() || it->second != text)
            finding("the saved file does not hold the saved value");
    }
    if (wanted.values.size() != size_t(state::kSavedValueCount))
        finding("the save did not write 208 values");
    const QString aside = storePath + QStringLiteral(".damaged");
    if (QFileInfo::exists(aside) && readFile(aside) != input)
        finding("the damaged copy is not the original");
    return 0;
}
