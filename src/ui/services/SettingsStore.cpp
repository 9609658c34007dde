#include "ui/services/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <utility>
#include <vector>

namespace ui {

QtSettingsStore::QtSettingsStore() {
    open();
}

void QtSettingsStore::open() {
    settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QStringLiteral("verdal"));
    settings_->beginGroup(QStringLiteral("morvane"));
}

QtSettingsStore::~QtSettingsStore() = default;

std::optional<QString> QtSettingsStore::read(const QString& key) {
    const QVariant v = settings_->value(key);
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
    settings_->setValue(key, value);
}

bool QtSettingsStore::sync() {
    if (settings_->status() == QSettings::FormatError)
        rebuildDamagedFile();
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

// Once Qt has met a file it cannot parse, its status stays at FormatError and a failed write
// would go unnoticed. So before the first save into such a file: keep a copy of it as the
// player left it, and start a clean file with everything that could be read from it plus
// what has been written since.
void QtSettingsStore::rebuildDamagedFile() {
    const QString path = settings_->fileName();
    const QString aside = path + QStringLiteral(".damaged");
    QFile::remove(aside);
    QFile::copy(path, aside);

    settings_->endGroup();
    std::vector<std::pair<QString, QVariant>> everything;
    for (const QString& key : settings_->allKeys())
        everything.emplace_back(key, settings_->value(key));
    settings_.reset();
    QFile::remove(path);

    open();
    settings_->endGroup();
    for (const auto& [key, value] : everything)
        settings_->setValue(key, value);
    settings_->beginGroup(QStringLiteral("morvane"));
}

QString QtSettingsStore::location() const {
    return settings_->fileName();
}

namespace {
SettingsStore* current = nullptr;
}

SettingsStore& settingsStore() {
    if (!current) {
        static QtSettingsStore real;
        current = &real;
    }
    return *current;
}

SettingsStore* installSettingsStore(SettingsStore* store) {
    SettingsStore* previous = current;
    current = store;
    return previous;
}

} // namespace ui
